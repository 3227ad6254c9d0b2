# Chapter 5: the first morning on the mountain. Chris's pancakes, rented gear,
# the lift to the peak past the old mine, then the whiteout on the blue run and the fall.
# Everything after the gear choice must read true on skis or on a board:
# no poles, no "your skis", no "your board".
chapter 5
title "First Tracks"
music bgm_possible

@0
backdrop 12
story: You wake to sunlight on the ceiling, and only then remember the light on the mountain.

@1
story: Snow fell in the night, and the whole ridge is silent.

@2
backdrop 11
story: Downstairs, Chris swings out of the kitchen in a flowery apron, spatula raised like a torch.

@3
Chris: Morning! The first pancake came out ugly, so I ate it, and the good ones are yours.

@4
player: Chris, that light up on the mountain last night. Did you ever work out what it was?

@5
Chris: A snowcat grooming the runs, probably. Funny thing is, I watched it for ten minutes, and it never moved.

@6
Sophia: Babe, that's our first ghost hunt, right after I eat the table!

@7
Chris: The table stays, the pancakes go. Sit down before you start on the chairs.

@8
story: The others follow the smell downstairs. Lily comes last, wrapped in her duvet like a cape.

@9
Lily: I didn't sleep AT ALL. Every time the wind moved, I heard three notes!

@10
Chris: Then you get the first stack. House rule: worst night, best pancakes.

@11
story: He sets down a tower of pancakes, blueberry and chocolate chip. Sophia has two on her plate before it lands.

@12
Adam: Chris, these are flipping incredible. Thank you, thank you, I'll be here all week.

@13
Anna: It's three nights, Adam. Don't oversell it.

@14
Lily: Fine, skiing I can do. But NOTHING high today, and nothing with a VIEW.

@15
Chris: Sit by me on the lift, Lily. I'll talk pancakes the whole way up.

@16
Anna: And I'll take your other side. Nothing to see but elbows.

@17
backdrop 8
story: Half an hour later the rental shop at the lodge swallows the six of you in a fog of wet wool.

@18
Adam: I asked the rental guy for boots that fit, and he said, "Shoe-r thing." I think I'm in love.

@19
story: While the others squeeze into boots, you study the piste map. Below the peak, one patch is hatched in red, and every run bends around it.

@20 choice
player: Skis or a snowboard today? I'm equally bad at both, so it's a toss-up.
option A: Skis. Safe, steady, hard to mess up.
option B: A board. If Chris can do it, so can I.

@21 reply
if choice A
Anna: Smart, same as me. We'll be the ones still walking tomorrow.
if choice B
Chris: Welcome to the board crew! First lesson: falling is just sitting down with confidence.

@22
story: You clomp out into the glare in stiff rented boots, already regretting everything.

@23
story: The chairlift scoops all six of you onto one wide chair and swings you up over the pines.

@24
followers
story: You hold your phone out and snap the six of you, squinting and grinning, Lily's eyes screwed shut. Posted to Glimmer.

@25
story: Before the next pylon you're up to {followers} followers, and every head leans in but Lily's.

@26
Sophia: Look at you go, babe! Mine has a comma in it, but look at you go!

@27
Lily: Phones are DOWN, and I am NOT looking DOWN! Tell me my number when we land!

@28
Adam: Twelve followers, small but loyal. Three of them are my mom.

@29
Anna: Thirty-eight, and I know every one of them. Somehow that's worse.

@30
player: Chris? You promised Lily pancake talk, and her knuckles are white.

@31
Chris: Pancake talk, coming up: hot pan, lots of patience, and eyes on me, Lily.

@32
story: Then the chair goes quiet. Below, a rusted headframe leans over a boarded shaft, and the sign on its fence says DANGER: OLD WORKINGS.

@33
backdrop 13
Lily: We flew right over the MINE, and now it's SO high! Nobody move, nobody breathe, I live up here now.

@34
Adam: Look at me, Lil, not the edge. I'm the most boring view on this whole mountain.

@35
Chris: We'll take the blue run, nice and wide the whole way. Then brunch at the lodge, since Sophia has asked four times.

@36
story: You push off behind the others. Fresh powder hisses under you, and for one long minute it's perfect.

@37
Adam: Last one down buys the cocoa, legends!

@38
story: Halfway down, the wind swings round. It comes up the mountain at you, thick with snow.

@39
story: In seconds the world goes white. Chris's orange jacket blurs ahead of you, and then it's gone.

@40
story: You can't see your own feet. The snow stings your face like thrown sand.

@41
Chris: Everybody stop! Stay right where you are till it passes!

@42
story: You dig in to stop, but the slope drops away steeper here, and you keep sliding.

@43
Sophia: {name}, where are you? Shout if you can hear me!

@44
story: You shout back. The wind tears the words out of your mouth.

@45
story: Her voice comes again, fainter, and from the wrong side.

@46
story: A blue marker pole flicks past, close. You wait for the next one, and it doesn't come.

@47 choice
story: Something dark rises out of the white, dead ahead: a rock, big as a car. Which way do you dodge?
option A: Hard right! Throw everything into it!
option B: Ease left, slow and careful. Don't panic.

@48 reply
if choice A
story: You hurl yourself right, and the rock flashes past. You tumble off the run and come to rest in the snow beyond it.
if choice B
story: You lean left, and the rock slides past an inch from your elbow. At last you scrape to a stop, a little off the run.

@49
player: Sophia, Chris, can anybody hear me? I'm over here!

@50
story: Nobody answers. Under you, something creaks like an old floorboard, and then there is only air.

@51 close

@52 exit myroom_chapter_06
