# Chapter 2: New Year's Eve at Rusty's. The chapter's turn is Chris: he arrives, the romance
# or the friendship starts, and he has scrolled back through the cabin listing's old photos
# and found the same light in the night shots of six winters. The pull is the trip itself:
# the house rule in capitals and the radio's heavy snow. The player drives and drinks cider.
# Chris's car already sits in Sophia's drive (he sleeps on her family's couch), so the player
# drives the two of them there; he leaves at six, collecting Adam, ahead of that snow.
#
# The outfit (2) answers in one line for every option at 3; its own reactions key on
# popularity (1 the sweater, 2 the jeans and jacket, 3 the daring shirt) at 4, 7 and 39.
# Chris's voice is the weather, the road and what's safe: few words, dry and kind.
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
player: Okay, it works. And I'm late, so Sophia will bring it up all next year.

@4
followers
if popularity <= 1
story: You post a mirror picture in the sweater. Sophia comments "a walking hug, and a late one".
if popularity = 2
story: You post a mirror picture in jeans and the jacket. Sophia comments "classic you, and late".
if popularity >= 3
story: Your aunt likes the daring shirt in four seconds flat. Sophia comments "who even are you".

@5
backdrop 2
story: The road downtown is a sheet of ice. You crawl the whole way in second gear.

@6
music bgm_possible
backdrop 1
story: Rusty's is packed. Sophia waves both arms from her corner table, and she isn't alone.

@7
if popularity <= 1
Sophia: The sweater, I need a hug from that! And look who I found!
if popularity = 2
Sophia: Jeans and the good jacket, I called it! And look who I found!
if popularity >= 3
Sophia: That shirt just turned half of Rusty's around! And look who I found!

@8
player: Wait, is that Chris, in our town? Did somebody lose a bet?

@9
Sophia: Surprise! He's seeing the New Year in with us, and sleeping on my parents' couch.

@10
player: Chris! You drove two hours on ice for Rusty's?

@11
Chris: Hey, {name}! Figured I'd see the year in with you two before the trip, ice or no ice.

@12 choice
player: Chris came all this way. Do I admit I'm thrilled, or make him work for it?
option A: I'm really glad you came, Chris.
option B: Admit it. You missed me.

@13 reply
if choice A
player: I'm really glad you came. Home has been all family and no dorm crew.
if choice B
player: Come on, admit it, you missed me. Nobody else rates your pancakes a perfect ten.

@14
if choice A
Chris: Same. A mountain, fresh powder and no family should fix us both.
if choice B
Chris: Maybe I did. Pancakes aren't the same without my biggest fan.

# Sophia reads the table: friends; a flirt with Chris just now, which she chaperones; her own
# flirt of the 28th, which she answers with the scarf and the laugh; or both in one week,
# which she says aloud as a joke, with the smallest sting in it.
@15
if sophia_love = 0 and chris_love = 0
story: Sophia has already stolen Chris's scarf, and he hasn't noticed.
if sophia_love = 0 and chris_love >= 1
story: Sophia, in Chris's stolen scarf, fans herself with a menu at the two of you.
if sophia_love >= 1 and chris_love = 0
story: Sophia, in Chris's stolen scarf, loops its other end round your neck, so you share it.
if sophia_love >= 1 and chris_love >= 1
story: Sophia, in Chris's stolen scarf, looks from you to him and back. One eyebrow climbs, slowly.

@16
if sophia_love = 0 and chris_love = 0
Sophia: First round's on me! Something with bubbles, because that's the law on New Year's Eve.
if sophia_love = 0 and chris_love >= 1
Sophia: Okay, you two, I'm chaperoning. First round's on me, and it comes with a seat between you.
if sophia_love >= 1 and chris_love = 0
Sophia: First round's on me, bubbles for three. I'm in a good mood, and someone likes my laugh.
if sophia_love >= 1 and chris_love >= 1
Sophia: Flirting with both of us in one week, bold! First round's on me, and it had better be bubbly.

@17
Chris: Cider for me. My car's waiting in Sophia's drive for a six o'clock start, ahead of the snow.

@18
player: Make it two ciders. I'm your ride back to Sophia's, and I want the fancy glass.

@19
story: The drinks come with a mountain of nachos. Sophia claims it before it lands.

@20
story: A guy at the bar has started the countdown two hours early. He keeps losing count at forty.

@21
Sophia: My snack chart is color-coded! Chris leaves my couch at six to grab Adam, and you get me at eight.

# Chris's turn: the light of the listing photo, in the same spot over several winters.
# Somebody goes up that mountain every winter (Walter, for six years now).
# The house rule, played rather than told: Sophia wants it read in a spooky voice, and the
# joke goes flat out loud. Chris, who has read further than anyone, doesn't laugh.
@22
Chris: Sophia, did you read the house rules? Checkout at ten, no pets, and one more, in capitals.

@23
Sophia: Capitals? Ooh, you read it out, you do the best spooky voice.

@24
player: "KEEP TO THE RED POSTS, WHATEVER YOU HEAR." Huh, that's less funny out loud.

@25
Chris: It gets less funny. I scrolled the old photos, and that light's in six winters of night shots.

@26
music bgm_party
story: Before anyone can ask who's up there, Sophia drags you both onto the dance floor.

@27
Sophia: Oh, this is my song! Dance like you just escaped a week of turkey sandwiches!

@28
story: Sophia dances like she's fighting off bees. Chris edges back toward the nachos.

@29
if sophia_love = 0
story: You and Sophia dance like you did at eleven, all elbows, until you wave Chris back over.
if sophia_love > 0
story: Sophia catches both your hands and spins you in close. For one song, it's only you two.

@30
if sophia_love = 0
Chris: Room for one more? Fair warning, I'm a lot better on a snowboard.
if sophia_love > 0
Chris: Is this a private song, or is there room for one more?

@31
story: The bartender slows the music down. Nobody at Rusty's has ever known how to dance to that.

@32
if chris_love = 0
story: Chris dances beside you at a friendly distance, doing his very best robot.
if chris_love > 0
story: Chris's hands find your hips, light as a question. You dance close, gloriously off the beat.

@33
if sophia_love = 0 and chris_love = 0
Sophia: Ten minutes to midnight! This year I want more fries, all six of us, and one real mystery.
if sophia_love = 0 and chris_love >= 1
Sophia: Ten minutes to midnight! My resolution is a front-row seat for whatever you two are doing.
if sophia_love >= 1 and chris_love = 0
Sophia: Ten minutes to midnight! This year I want that mountain, all six of us, and you right next to me.
if sophia_love >= 1 and chris_love >= 1
Sophia: I saw that, by the way. Ten minutes to midnight, so we'll talk about it next year!

@34
story: The countdown guy finally gets it right. At zero, Sophia and Chris crash into you.

@35
Chris: Happy New Year. Driving out here was the best call I made all last year.

@36
player: Happy New Year! To you two, to that cabin, and to keeping to the red posts.

@37
Sophia: Best New Year's ever! Now take us home, before I fall asleep in the nachos.

@38
story: You drive them to Sophia's, where Chris's car waits under frost. The radio warns of heavy mountain snow.

# Chris remembers the outfit as he would: as a question of staying warm up there.
@39
if popularity <= 1
Chris: Thanks for the ride. Pack that sweater, it's the smartest thing you own for up there.
if popularity = 2
Chris: Thanks for the ride. Pack more than that jacket, the wind up there goes straight through.
if popularity >= 3
Chris: Thanks for the ride. Great shirt, but up there, wear it under three sweaters.

@40
Sophia: Night! Eight sharp, and tomorrow we find out why the red posts are shouting!

@41 close

@42 exit myroom_chapter_03
