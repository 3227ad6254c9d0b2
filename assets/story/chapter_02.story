# Chapter 2: New Year's Eve at the bar with Sophia and Chris. They leave early:
# the drive to the ski resort starts the next morning.
chapter 2
title "Countdown to Midnight"
music bgm_calm_night

@0
backdrop 0
story: It's New Year's Eve. You have one hour to get ready and a whole closet full of bad decisions.

@1
story: You stand in front of the mirror, holding up one outfit after another, while the snow keeps falling outside.

@2 choice
player: Sophia said to dress to impress. So what do I wear tonight?
option A: My usual jeans and a nice jacket.
option B: The daring shirt. It's New Year's!
option C: That cosy knitted top. It's freezing out.

@3 reply
player: Perfect. Well, perfect enough. And I'm officially running late.

@4
followers
story: You snap a quick picture in the mirror and post it on your way out the door.

@5
backdrop 2
story: The roads downtown are glazed with ice. You crawl along, wipers squeaking, past houses strung with lights.

@6
music bgm_possible
backdrop 1
story: The bar is packed and loud. Sophia is waving both arms at a corner table, and she isn't alone.

@7
Sophia: Finally! I was about to send out a search party. Look who I brought!

@8
player: Wait, is that Chris? From the dorms? What is he doing here?

@9
Sophia: Surprise! He drove in this afternoon. I told him it wouldn't be New Year's without the three of us.

@10
player: Chris! I can't believe you drove all the way out here in this weather.

@11
Chris: Hey, {name}! No way I was missing New Year's with you two. Not right before the big trip.

@12 choice
player: Chris came all this way to see us. What do I say to him?
option A: It's really good to see you, Chris.
option B: Admit it. You missed me.

@13 reply
if choice A
player: I'm really glad you came. The holidays have been way too quiet without the dorm crew.
if choice B
player: Come on, admit it. You drove all this way because you missed me.

@14
if choice A
Chris: Same here. A few days in the mountains, fresh powder every morning. I've waxed my board twice already.
if choice B
Chris: Maybe I did. You're kind of hard to stop thinking about, you know.

@15
story: Sophia looks from Chris to you and back again, grinning, then slaps the drinks menu down on the table.

@16
Sophia: First round's on me! Something with bubbles. It's the law on New Year's Eve.

@17
Chris: I'll order some food too. Nobody should drink champagne on an empty stomach. Especially Sophia.

@18
player: Good call. Otherwise she starts eating the coasters.

@19
story: The drinks arrive, with a mountain of nachos that Sophia claims before the plate touches the table.

@20
story: Outside, snow drifts past the window. Inside, the room gets louder as midnight creeps closer.

@21
Sophia: Okay, the plan! Tomorrow morning you drive me, Chris takes his own car, and the others meet us up there.

@22
Chris: It's a long drive into the mountains. Four hours, easy. Five if the roads are as bad as tonight.

@23
Sophia: Which means snacks. Lots and lots of snacks. I'm making a list right now.

@24
player: Of course you are. Is anything on that list not made of chocolate?

@25
Chris: Enough planning. They just put on a good song. Who's dancing?

@26
music bgm_party
story: The three of you squeeze onto the dance floor, under a ceiling of spinning coloured lights.

@27
Sophia: This is my SONG! Come on, babe, show me those moves!

@28
story: The bass thumps through the floor. Sophia grabs both your hands and spins you around.

@29
if sophia_love = 0
story: You and Sophia dance together for a song, laughing like kids, then wave Chris over to join you.
if sophia_love > 0
story: Sophia pulls you close, her arms around your neck. For one song the crowd fades, and it's only you two.

@30
Chris: Mind if I cut in? Fair warning: I dance a lot better on a snowboard.

@31
story: Chris joins you, with much more enthusiasm than rhythm, and Sophia cheers him on.

@32
if chris_love = 0
story: Chris dances behind you at a friendly distance, doing his very best robot.
if chris_love > 0
story: Chris takes you by the hips, and the two of you move close together to the beat.

@33
Sophia: You two! It's almost midnight! The countdown's starting!

@34
story: The whole bar counts down together. Ten, nine, eight... three, two, one. Happy New Year!

@35
Chris: Happy New Year, you two. This is going to be a good one. I can feel it.

@36
player: Happy New Year! To the best ski trip ever.

@37
Sophia: Cheers! But ugh, we have to drive in the morning. Can we go before I fall asleep on the nachos?

@38
story: You leave the bar long before the party winds down. Outside, the air is so cold it stings.

@39
Chris: Get some sleep, both of you. Long drive tomorrow. I'll see you up at the lodge.

@40
Sophia: Night, babe! Pick me up at eight. And don't forget the snacks!

@41 close

@42 exit myroom_chapter_03
