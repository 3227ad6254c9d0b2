# Chapter 6: the player alone at the bottom of an old air shaft; the search from the
# lodge, with the player deciding for Chris on the lift; the lanterns; the rescue.
# From frame 10 to frame 28 the player is not in the scene, so the narration there
# speaks of Chris and Sophia by name. From frame 29 the "you" is the player again.
# The lanterns stay the player's secret: nobody hears of them until the cocoa in chapter 7.
chapter 6
title "   In the Dark"
music bgm_haunting

@0
backdrop 14
story: You wake on your back in the dark, and the pain arrives a second later.

@1
story: Under you is a heap of old snow, packed firm as a gym mat, and it's why you're still breathing.

@2
story: Three body-lengths overhead, a ragged hole lets in a little gray light, and a little snow.

@3
story: You move your fingers, then your feet. Stiff and sore, but every one of them answers.

@4
story: No wind reaches you down here, and no voices. Somewhere in the dark, water drips.

@5
sound sfx_whistle
story: Then a gust crosses the hole above you, and the shaft whistles: three notes. The third stops dead, halfway through.

@6
player: Just the wind. Not Danny.

@7
story: You try the wall: rock under a skin of ice. A few feet up your gloves slide off, and you drop back onto the snow.

@8
story: You shout up at the hole until your throat is raw. Only a little snow sifts down.

@9
story: Your phone has a new crack across one corner, and no signal. Not one bar.

@10
music bgm_calm_night
backdrop 15
story: Down at the lodge diner, the brunch Sophia ordered for six is steaming, and she hasn't sat down once, phone to her ear.

@11
Sophia: Straight to voicemail, the TENTH time! Has anybody seen {name}?

@12
player_chris: Not since the whiteout. Let's not panic yet: up there, nobody could see their own feet.

@13
Adam: Okay, so the champ stopped for a selfie. People do that, right, guys?

@14
Anna: We've been down twenty minutes. That run takes ten, even for Adam.

@15
Lily: Oh my God. This is exactly how the ghost story STARTS!

@16
story: By the empty chair, the sixth plate has stopped steaming.

@17
Adam: Hey, Lil, nobody got taken by a ghost. We'll find our legend, okay?

@18
story: Anna zips her jacket in one pull, grabs Lily by the sleeve and heads for the ski patrol.

@19
Sophia: Chris, I heard {name} shout in the whiteout, and I let myself believe it was the wind.

@20
player_chris: Then we don't sit here waiting. You and me on the first chair up, and Adam follows once he's told Anna where we've gone.

@21
backdrop 8
story: Chris and Sophia ride the lift up alone. Below their boots the pines slide past, heavy with snow.

@22
Sophia: Chris, the grounds keeper said the old workings are closer than they look. What if...

@23 choice
story: Sophia can't finish, and her hand is shaking on the safety bar. What does Chris do?
option A: Pull her into a hug and hold on.
option B: Kiss her, gently.

@24 reply
if choice A
story: Chris pulls her close. Sophia holds on to him hard, her face pressed into his shoulder.
if choice B
story: Chris kisses her softly, at the corner of her mouth. Sophia goes still for a heartbeat, then eases back.

@25
if choice A
Sophia: Thank you, I needed that. Now let's go find my goof.
if choice B
Sophia: Chris, you're sweet, but this isn't the moment. Help me find my goof.

@26
if choice A
player_chris: Hey. Your goof is tougher than both of us, and we'll be up there in five minutes.
if choice B
player_chris: Sorry, that one's on me. Wrong moment, and I knew it a second too late.

@27
backdrop 13
story: At the top the wind has dropped to nothing. They push off toward the blue run, fast.

@28
player_chris: One set of tracks leaves the run past that big rock. Stay right in my line, Sophia.

@29
music bgm_beautiful_mystery
backdrop 14
story: Down in the shaft, you're curled up on the snow, and your teeth won't stop chattering.

@30
player: Move or freeze, genius. Let's at least see where I am.

@31
story: You thumb on your phone's light. Behind the snow pile, the rock opens onto a passage, low and black.

@32
story: Two rusted rails run into the dark. One clinks under your boot, and the sound rolls away and never comes back.

@33
story: You switch off your light to save the battery. Far down the rails, the dark isn't dark.

@34
story: Lanterns: three, maybe four, on hooks along the wall. Not one of their flames flickers.

@35
story: Somebody lit those. You shout "Hello?" down the rails, and no footsteps come.

@36
Chris: {name}! Can you hear me down there?

@37
story: You look up. Two shapes lean out over the gray hole, black against the sky.

@38
player: Chris! I'm down here, and nothing's broken, I think!

@39
Chris: Okay. Stay on that snow, and leave the heroics to us.

@40
Sophia: You absolute goof! Do you have ANY idea how scared I was?

@41
story: A third shape joins them, gasping for breath: Adam, off the very next chair.

@42
Chris: I'm laying my board across the hole so the edge doesn't cave in on you. Grab the rope when it reaches you.

@43
story: A rope swings down out of the gray: jackets knotted sleeve to sleeve, with ski straps buckled on the end.

@44
Adam: Wrap it round your wrists, champ. We pull on three, or on two if I panic.

@45
story: They pull. The board creaks, something in it cracks, and hands haul you up into the light.

@46
backdrop 13
player: Thank you, all three of you. I owe you fries for the rest of my life.

@47
Sophia: Come here, babe! Away from the edge, nobody's going back down that hole!

@48
player: Don't let go yet. I'm still shaking, and it isn't only the cold.

@49 close

@50 exit myroom_chapter_07
