# Chapter 6: the player alone at the bottom of an old air shaft; the search from the
# lodge, with the player deciding for Chris on the lift; the lanterns; the rescue.
# From frame 10 to frame 28 the player is not in the scene, so the narration there
# speaks of Chris and Sophia by name. From frame 29 the "you" is the player again.
chapter 6
title "   In the Dark"
music bgm_haunting

@0
backdrop 14
story: You wake on your back in the dark. Everything hurts.

@1
story: Under you is a heap of old snow, packed hard. It broke your fall.

@2
story: Far above, a ragged hole lets in a little grey light. That's where you came in.

@3
story: You move your fingers, then your feet. Everything aches, and everything answers.

@4
story: No wind reaches you down here, and no voices. Somewhere in the dark, water drips.

@5
sound sfx_whistle
story: Then a gust crosses the hole above you, and the shaft whistles: three notes. The third stops dead, halfway through.

@6
player: That was the wind. Just the wind, and not the grounds keeper's lost boy.

@7
story: You try the walls. Rock under a skin of ice, straight up, and your gloves slide right off it.

@8
story: You shout up at the hole until your throat is raw. Only a little snow sifts down.

@9
story: Your phone has a new crack across one corner, and no signal. Not one bar.

@10
music bgm_calm_night
backdrop 15
story: Down at the lodge diner, brunch is on the table for six. One plate sits going cold in front of an empty chair.

@11
Sophia: Okay, where's my co-pilot? Has anybody seen {name}?

@12
player_chris: Not since that gust up top. I figured you two were racing each other down.

@13
Adam: Relax. Ten bucks says the champ is already in the hot tub.

@14
Anna: We got down an hour ago. Nobody takes an hour on a blue run.

@15
Lily: Oh my God. This is exactly how the ghost story STARTS!

@16
story: Sophia dials, and the whole table goes quiet. The call doesn't even ring.

@17
Adam: Hey, Lil, nobody got taken by a ghost. We'll find our legend, okay?

@18
story: Anna is already on her feet, zipping her jacket. She and Lily will go and tell the ski patrol.

@19
Sophia: Chris, I've known {name} since kindergarten. Something is wrong, I can feel it.

@20
player_chris: Then we don't sit here waiting. You and me on the first chair up, and Adam on the one right behind us.

@21
backdrop 8
story: Chris and Sophia ride the lift up alone. Below their boots the pines slide past, heavy with snow.

@22
Sophia: That lady at the desk said the old workings are closer than they look. Chris, what if...

@23 choice
story: Sophia can't finish, and her hand is shaking on the safety bar. What does Chris do?
option A: Pull her into a hug and hold on.
option B: Lean in and kiss her.

@24 reply
if choice A
story: Chris pulls her close. Sophia holds on to him hard, her face pressed into his shoulder.
if choice B
story: Chris leans in and kisses her. Sophia hesitates, then gently pulls away.

@25
if choice A
Sophia: Thank you, I needed that. Now let's go find my goof, safe and sound.
if choice B
Sophia: Chris... not now, okay? This isn't the moment.

@26
if choice A
player_chris: We'll find your best friend, Sophia. I promise you that.
if choice B
player_chris: You're right, I'm sorry. You looked so worried, and for a second it just felt right.

@27
backdrop 13
story: At the top the wind has dropped to nothing. They push off toward the blue run, fast.

@28
player_chris: One set of tracks leaves the run past that big rock. Stay right in my line, Sophia.

@29
music bgm_beautiful_mystery
backdrop 14
story: Down in the shaft, the cold has got into your bones. You can't stop shivering.

@30
player: Move or freeze, genius. Let's at least see where I am.

@31
story: You thumb on your phone's light. Behind the snow pile, the rock opens onto a passage, low and black.

@32
story: Two old rails run along its floor, rusted brown, and away into the dark.

@33
story: Far along them, a light is burning. Down here, in a mine shut for decades.

@34
story: Lanterns. Three of them, maybe four, hung on hooks along the wall.

@35
story: You call out, and nobody answers. The flames don't even flicker.

@36
Chris: {name}! Can you hear me down there?

@37
story: You look up. Two shapes lean out over the grey hole, black against the sky.

@38
player: Chris! I'm down here, and nothing's broken, I think!

@39
Chris: Okay. Stay on that snow, and leave the heroics to us.

@40
Sophia: You absolute goof! Do you have ANY idea how scared I was?

@41
story: A third shape joins them, gasping for breath: Adam, off the very next chair.

@42
Chris: I'm laying my board across the hole, so the edge holds. Grab the rope when it reaches you.

@43
story: A rope swings down out of the grey: jackets knotted sleeve to sleeve, with ski straps buckled on the end.

@44
Adam: Wrap it round your wrists, champ. We pull on three, or on two if I panic.

@45
story: They pull. The board creaks, something in it cracks, and hands haul you up into the light.

@46
backdrop 13
player: Thank you, all three of you. I owe you fries for the rest of my life.

@47
Sophia: You nearly gave me a heart attack, babe. Never, EVER do that again.

@48
player: I'm out, and I'm safe. But somewhere under my feet, those lanterns are still burning.

@49 close

@50 exit myroom_chapter_07
