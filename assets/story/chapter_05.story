# Chapter 5: the first morning on the mountain. Up before dawn for first tracks: the nearly
# full moon hangs low in the cabin window with the sky black around it, and is still low
# and pale over the peak when they push off, going down after sunrise.
# Chris's pancakes and the light he watched, rented gear, the lift past the old mine,
# then the whiteout on the blue run and the fall.
#
# From the gear choice at 20 until the dodge at 47, "choice" is skis (A) or board (B):
# the walk out, the lift, the run and the stop are told on the gear the player picked.
# Each gear brings its own companion's beat: Anna, who notices what people won't say,
# catches the rental man calling the red patch "the bad bit" (remembered over the shaft at
# 32); Chris, who reads the weather, warns the wind is backing round (remembered at 38).
# From 48 on, "choice" is the dodge: the bold throw lands in the red patch of the map, the
# careful one hears the snow ring hollow; 50 remembers which, and each side gets its own
# last thing: the bold throw lands by an old plank (something built lies under that snow),
# the careful stop leaves breath for one last shout (the shout Sophia heard, 6).
chapter 5
title "First Tracks"
music bgm_possible

@0
backdrop 12
story: You wake before dawn. A low moon hangs over the pines, and the rest of the sky is black.

@1
story: Snow fell in the night. The ridge lies silent under it, and somewhere below a pan sizzles.

# The morning after the hallway or the fire (or a flirt on a holiday night) is noticed:
# Sophia grins into her juice and can't keep her mind on the ghost; Chris smiles at the
# player first and slips them a pancake straight off the pan. Both raised: both of them
# say good morning at once, and notice. Only looks and small kindnesses, nothing that
# says where anyone slept.
@2
backdrop 11
if sophia_love >= 1 and chris_love >= 1
story: Chris, in a flowery apron, and Sophia both say "Morning!" at once, then look at each other.
if sophia_love >= 1 and chris_love = 0
story: Chris is at the stove. Over her juice, Sophia catches your eye and grins into the glass.
if sophia_love = 0 and chris_love >= 1
story: Downstairs, Chris swings out of the kitchen in a flowery apron. His smile lands on you first.
if sophia_love = 0 and chris_love = 0
story: Downstairs, Chris swings out of the kitchen in a flowery apron, spatula raised like a torch.

@3
if sophia_love = 0 and chris_love >= 1
Chris: Six inches of new snow, so it's first chair. Here, one straight off the pan, just for you.
if sophia_love >= 1
Chris: Six inches of new snow overnight. First chair's ours, and Sophia already stole the ugly pancake.
if sophia_love = 0 and chris_love = 0
Chris: Six inches of new snow overnight. First chair's ours, and I already ate the ugly pancake.

@4
player: Still dark out, except that moon. Chris, did you see where the light by the peak went?

# The light is Walter climbing to the workings with his lamp, and going in.
@5
Chris: I watched it after you went up. It crept uphill, slow as somebody walking, then went out.

@6
if sophia_love = 1 and chris_love = 0
Sophia: A ghost with a flashlight? Sorry, I only caught the end, I was busy stealing your pancake.
if sophia_love >= 2 and chris_love = 0
Sophia: A ghost with a flashlight? Sorry, I only caught the end, because I was looking at you.
if sophia_love >= 1 and chris_love >= 1
Sophia: A ghost with a flashlight? We hunt it tonight, all three of us, right after I eat this whole table.
if sophia_love = 0
Sophia: A ghost with a flashlight? That's our first hunt, right after I eat the table.

@7
Chris: A snowcat grooming the runs, I'd guess. I'd guess it louder if I believed it.

@8
story: The others follow the smell downstairs. Lily comes last, wrapped in her duvet like a cape.

@9
Lily: I didn't sleep at all. Every creak in this house was a little boy in a red hat.

@10
Chris: Then you get the first stack, by house rule. Worst night, best pancakes.

@11
story: Down comes a tower of pancakes, blueberry and chocolate chip. Sophia takes two mid-air.

@12
Adam: Chris, these are flipping incredible. Thank you, thank you, I'll be here all week.

@13
Anna: It's three nights, Adam. Don't oversell it.

@14
Lily: Skiing I can do, but nothing high today and nothing with a view. I mean it.

@15
Chris: Sit by me on the lift, Lily. I'll talk pancakes the whole way up.

@16
Anna: And I'll take your other side. Nothing to see but elbows.

@17
backdrop 8
story: By sunrise, the rental shop at the lodge has swallowed the six of you in a fog of wet wool.

@18
Adam: I asked the rental guy for boots that fit, and he said, "Shoe-r thing." I think I'm in love.

@19
story: On the piste map, one patch below the peak is hatched in red. Every run bends around it.

@20 choice
player: Skis or a snowboard today? I'm equally bad at both, so it's a toss-up.
option A: Skis. Safe, steady, hard to mess up.
option B: A board. If Chris can do it, so can I.

@21 reply
if choice A
Anna: Smart, same as me. Notice the rental guy calls that red patch "the bad bit", never "the mine"?
if choice B
Chris: Welcome to the board crew! Stick close on the way down, the wind's been backing round all morning.

@22
if choice A
story: You clomp into the first sun, skis on one shoulder, poles in your fist, regretting everything.
if choice B
story: You clomp out into the first sun with the board under your arm, already regretting everything.

@23
if choice A
story: One wide chair scoops up all six of you. Your skis dangle over the pines, heavy as oars.
if choice B
story: One wide chair scoops up all six of you. Your board hangs off one boot, heavy as a door.

@24
followers
story: You snap the six of you squinting into the sun, Lily's eyes screwed shut. Posted to Glimmer.

@25
story: Before the next pylon you're up to {followers} followers, and every head leans in but Lily's.

# No pet name in front of everyone: on her route she still owes the player an answer (6).
@26
Sophia: Look at you go! Mine has a comma in it, but look at you go.

@27
Lily: Phones away, I am NOT looking down! Tell me my number when we land.

@28
Adam: Twelve followers, small but loyal. Three of them are my mom.

@29
Anna: Thirty-eight, and I know every one of them. Somehow that's worse.

@30
player: Chris? You promised Lily pancake talk, and her knuckles are white.

@31
Chris: Okay, pancake talk. Hot pan, lots of patience, and eyes on me, Lily.

@32
if choice A
story: Below, behind a fence, a boarded shaft: DANGER: OLD WORKINGS. Anna catches your eye and mouths "the bad bit."
if choice B
story: The chair goes quiet above a boarded shaft, fenced off. Its sign reads DANGER: OLD WORKINGS.

@33
backdrop 13
Lily: We flew over a mine to get up here. Nobody move, nobody breathe, I live up here now.

@34
Adam: Look at me, Lil, not the edge. I'm the most boring view on this whole mountain.

@35
Chris: Keep the blue poles in sight all the way down. Then brunch, since Sophia's asked four times.

@36
if choice A
story: A pale moon hangs low over the peak. You push off, skis hissing through fresh powder.
if choice B
story: A pale moon hangs low over the peak. You push off, your board floating on fresh powder.

@37
Adam: Last one down buys the cocoa, legends!

@38
if choice A
story: Halfway down, the wind swings round. It comes up at you, thick with snow.
if choice B
story: Halfway down, the wind swings round, just as Chris said. It comes up at you, thick with snow.

@39
story: The world goes white. Chris's orange jacket blurs ahead, and is gone.

@40
if choice A
story: You can't see your ski tips. Snow stings like thrown sand.
if choice B
story: You can't see your board. Snow stings like thrown sand.

@41
Chris: Everybody stop! Stay where you are!

@42
if choice A
story: You force your tips into a wedge. The slope steepens, and you keep sliding.
if choice B
story: You sit back hard on your heel edge. The slope steepens, and you keep sliding.

@43
Sophia: {name}, where are you? Shout if you can hear me!

@44
story: You shout back. The wind tears the words away.

@45
story: Her voice again, fainter. From the wrong side.

@46
story: A blue pole flicks past, close. The next one never comes.

@47 choice
story: A rock as big as a car, dead ahead. Which way do you dodge?
option A: Hard right! Throw everything into it!
option B: Ease left, slow and careful. Don't panic.

@48 reply
if choice A
story: You throw yourself right and tumble into the pines below the rock: the red patch on the map.
if choice B
story: You ease left, past the rock by an inch, and stop in the pines. Under you, the snow sounds hollow.

@49
if choice A
player: Sophia, Chris! I'm in the trees, right of the big rock!
if choice B
player: Sophia, Chris! Just past the big rock, on the left!

@50
if choice A
story: By your glove, an old gray plank juts from the snow. It creaks like a floorboard, then there's only air.
if choice B
story: The snow creaks like a floorboard. You get out one last shout, then there's only air.

@51 close

@52 exit myroom_chapter_06
