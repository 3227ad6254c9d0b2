# Chapter 2: New Year's Eve at Rusty's with Sophia and Chris. The player drives and toasts
# with sparkling cider; the cabin's house rules; home early, with the trip leaving at eight.
chapter 2
title "Countdown to Midnight"
music bgm_calm_night

@0
backdrop 0
story: It's New Year's Eve. You have one hour to get ready and a whole closet full of bad decisions.

@1
story: Fifty minutes later, your bed is buried under every outfit you own, and none of them is right.

@2 choice
player: Sophia texted: dress to impress. So what do I wear tonight?
option A: My usual jeans and a nice jacket.
option B: The daring shirt. It's New Year's!
option C: That cozy knit sweater. It's freezing out.

@3 reply
player: Verdict: it works, and I'm committed. Second verdict: I'm late, and Sophia will bring it up all next year.

@4
followers
story: You post a mirror picture on your way out, and Sophia comments "cute. LATE." before you reach the car.

@5
backdrop 2
story: The road downtown is a sheet of ice, and you crawl the whole way in second gear.

@6
music bgm_possible
backdrop 1
story: Rusty's is packed and loud. Sophia is waving both arms from her corner table, and she isn't alone.

@7
Sophia: Finally, and outfit approved, barely! I nearly sent a search party, but look who I found instead!

@8
player: Wait, is that Chris, in our town? Did somebody lose a bet?

@9
Sophia: Surprise! He drove in this afternoon, and he's on my parents' couch tonight.

@10
player: Chris! You drove two hours on ice for Rusty's?

@11
Chris: Hey, {name}! For Rusty's, and for you two, and Sophia promised me nachos, so I'd call that a fair trade.

@12 choice
player: Chris came all this way. Do I admit I'm thrilled, or make him work for it?
option A: I'm really glad you came, Chris.
option B: Admit it. You missed me.

@13 reply
if choice A
player: I'm really glad you came. Home has been way too much family and not enough dorm crew.
if choice B
player: Come on, admit you missed me. Nobody else rates your pancakes a perfect ten.

@14
if choice A
Chris: Too much family's a real condition. Tomorrow it's six of us in one cabin, and I've already waxed my board twice.
if choice B
Chris: Maybe I did. Pancakes aren't the same without my biggest fan.

@15
story: Sophia has already stolen Chris's scarf, and he hasn't noticed.

@16
Sophia: First round's on me! Something with bubbles, because that's the law on New Year's Eve.

@17
Chris: Sparkling cider for me, I'm on the road at six. And nachos, because nobody should toast on an empty stomach.

@18
player: Make it two ciders. I'm the designated driver, and I want the fancy glass.

@19
story: The drinks arrive with a mountain of nachos, and Sophia claims it before the plate touches the table.

@20
story: Somebody at the bar has started the countdown two hours early and keeps losing count around forty.

@21
Sophia: The plan! I made a chart, so you pick me up at eight, Chris grabs Adam, and the snacks are color-coded.

@22
Chris: Fair warning: if I beat you up there, the good beds are mine, and I'll fight Adam for them.

@23
Sophia: Oh, and the cabin emailed its house rules! Checkout at ten, no pets, and this one, in capitals, like it's yelling at ME.

@24
player: "KEEP TO THE RED POSTS, WHATEVER YOU HEAR." Why is that the only one that's shouting?

@25
Chris: Owls, probably, and a lot of trees that all look the same at night. Up there, the snow fills in your tracks.

@26
music bgm_party
story: You're still thinking about that one-star review when Sophia hauls you onto the dance floor and leaves Chris guarding the nachos.

@27
Sophia: This is my SONG! Come on, dance like you just escaped a week of turkey sandwiches!

@28
story: Sophia dances like she's fighting off bees.

@29
if sophia_love = 0
story: You and Sophia dance like you did when you were eleven, all elbows and laughing, until Chris wanders over from the nachos.
if sophia_love > 0
story: Sophia catches both your hands and spins you in close, and for one song it's only you two.

@30
Chris: Room for one more? I dance a lot better on a snowboard.

@31
story: At the bar, the countdown guy loses count again, somewhere around thirty.

@32
if chris_love = 0
story: Chris dances beside you at a friendly distance, doing his very best robot.
if chris_love > 0
story: Chris hooks his hands on your shoulders, conga-style, and the two of you weave across the floor, close and gloriously off the beat.

@33
Sophia: Ten minutes to midnight! My resolutions are more snow, more fries, and one real ghost.

@34
story: The countdown guy finally gets it right, the whole bar roars with him, and Sophia and Chris crash into you from both sides.

@35
Chris: Happy New Year. Driving out here was the best call I made all last year, and last year ended ten seconds ago.

@36
player: Happy New Year! Cider up, to you two, to four days in that cabin, and to keeping to the red posts.

@37
Sophia: Best New Year's ever, and it's not even close. Now take me home before I fall asleep in the nachos.

@38
story: You drive Sophia and Chris home through empty streets, and between songs the radio warns of heavy snow in the mountains.

@39
Chris: Thanks for the ride. Sophia, I'll need my scarf back before sunrise.

@40
Sophia: Night, babe! Eight sharp, and tomorrow we find out why the red posts are shouting!

@41 close

@42 exit myroom_chapter_03
