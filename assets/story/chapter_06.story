# Chapter 6: the player alone at the bottom of an old air shaft; the search from the
# lodge, with the player deciding for Chris on the lift; the lanterns; the rescue.
# From frame 10 to frame 28 the player is not in the scene, so the narration there
# speaks of Chris and Sophia by name. From frame 29 the "you" is the player again.
# The lanterns and the tapping stay the player's secret: nobody hears of the lanterns
# until the cocoa in chapter 7.
chapter 6
title "   In the Dark"
music bgm_haunting

@0
backdrop 14
story: You wake on your back in the dark. The pain arrives a second later.

@1
story: Under you, a heap of old snow, packed firm. It's why you're still breathing.

# The depth is fixed: the anniversary night's rope has to cover the same three body-lengths.
@2
story: Three body-lengths up, a ragged hole lets in gray light, and a little snow.

@3
story: Fingers, then feet. Stiff and sore, but every one answers.

@4
story: No wind reaches you down here, and no voices. Somewhere, water drips.

# Walter is below this morning and whistles his call before he digs. The narration says only
# what the player hears, and where it seems to come from; "the wind" is the player's own easy
# answer, one line after the narration said no wind reaches down here.
@5
sound sfx_whistle
story: A whistle. Three notes, the third cut off, from behind you as much as above.

@6
player: That's the wind. Wind over a hole in the snow, that's all it is.

@7
story: You try the wall: rock under ice. A few feet up, your gloves slip, and you drop back.

@8
story: You shout at the hole until your throat is raw. Only snow sifts down.

@9
story: Your phone has a new crack across one corner. No signal, not one bar.

@10
music bgm_calm_night
backdrop 15
story: At the lodge diner, the brunch Sophia ordered for six is steaming. She hasn't sat down once.

@11
Sophia: Straight to voicemail, ten times now. Has anybody seen {name}?

@12
player_chris: Not since the whiteout. Nobody up there could see their own feet, so let's not panic yet.

@13
Adam: Okay, so they stopped for a selfie. People do that, right?

@14
Anna: We've been down twenty minutes. That run takes ten, even for Adam.

@15
Lily: No, no, no. This is exactly how the ghost story STARTS.

@16
story: By the empty chair, the sixth plate has stopped steaming.

@17
Adam: Hey, Lil, nobody gets taken by a ghost on a blue run. We'll find them, okay?

@18
story: Anna zips her jacket in one pull, grabs Lily by the sleeve and heads for the ski patrol.

@19
Sophia: Chris, I heard {name} shout in the whiteout, and I let myself believe it was the wind.

@20
player_chris: Then we stop waiting. You and me on the first chair up, and Adam takes the next one.

@21
backdrop 8
story: Chris and Sophia ride the lift up alone. Below their boots, the pines sag under new snow.

@22
Sophia: Chris, the groundskeeper said the old workings are closer than they look. What if...

# Option B is the kiss a scared friend gives, on her hair, and it lands wrong. The player
# never learns of it, and neither of them mentions it again.
# Either way the lift is where each says what the player is to them. Sophia by her score:
# 0 the best friend since kindergarten; 1 (the flirt of the 28th or the hallway kiss, so
# neither is named, in words true of both) something they told her this week that she never
# answered, or a slip of the tongue; 2 the kiss, and the answer she still owes. Chris by
# his: 0 a friend; 1 they've got under his skin this week; 2 the fire last night. Sophia's
# answer comes back at 40, Chris's at 39, to the player, at 1 as warmth and nothing more.
@23 choice
story: Sophia can't finish, and her hand is shaking on the safety bar. What does Chris do?
option A: Pull her into a hug and hold on.
option B: Kiss the top of her head, to steady her.

@24 reply
if choice A
story: Chris pulls her close. Sophia holds on to him hard, her face pressed into his shoulder.
if choice B
story: Chris presses a kiss into her hair, the kind a scared friend gives. Sophia goes very still.

@25
if choice A and sophia_love = 0
Sophia: Thanks. Kindergarten to now, I've never gone a day without them, and I'm not starting today.
if choice A and sophia_love = 1
Sophia: Thanks, Chris. They told me something this week, and I never answered it.
if choice A and sophia_love >= 2
Sophia: Thanks. They kissed me last night, Chris, and I never even said anything back.
if choice B and sophia_love = 0
Sophia: I know you meant it kindly, Chris. But my best friend is missing, and this isn't the moment.
if choice B and sophia_love = 1
Sophia: That was kind, Chris, just the wrong person. I mean moment, the wrong moment.
if choice B and sophia_love >= 2
Sophia: Chris, don't. They kissed me last night, and I haven't told them yet what it meant.

@26
if choice A and chris_love = 0 and sophia_love <= 1
player_chris: They were the first one in the dorms who talked to me. Five minutes, and we're up there.
if choice A and chris_love = 0 and sophia_love >= 2
player_chris: Then you tell them, the second we find them. Five minutes, and we're up there.
if choice A and chris_love = 1
player_chris: I hear you. They've gotten under my skin this week, more than I've let on.
if choice A and chris_love >= 2
player_chris: I know. I'm not losing them either, Sophia, not after last night by the fire.
if choice B and chris_love = 0
player_chris: You're right, that one's on me. I was scared and reached for the wrong thing.
if choice B and chris_love = 1
player_chris: You're right, that's on me. They've gotten under my skin this week, and I'm scared.
if choice B and chris_love >= 2
player_chris: You're right. I haven't thought straight since last night, by the fire with them.

# Both at 2: each has just heard the other's night. Sophia takes it in, and puts it off.
@27
backdrop 13
if sophia_love >= 2 and chris_love >= 2
story: At the top, Sophia looks at Chris a long moment. "Later," she says, and pushes off fast.
if sophia_love <= 1
story: At the top the wind has dropped, and the sky is clear and hard. They push off, fast.
if sophia_love >= 2 and chris_love <= 1
story: At the top the wind has dropped, and the sky is clear and hard. They push off, fast.

@28
# The whiteout has passed. The tracks survive where the rock broke the wind: half filled, but
# still a line off the run.
player_chris: One set of tracks leaves the run in the lee of that big rock, half filled. Stay in my line, Sophia.

@29
music bgm_beautiful_mystery
backdrop 14
story: In the shaft, you're curled on the snow. Your teeth won't stop chattering.

@30
player: Move or freeze. Let's at least see where I am.

@31
story: Your phone's light finds two rusted rails, running into a low, black passage.

@32
story: You switch the light off to save battery. Far down the rails, the dark isn't dark.

# Old miners' lamps in wire cages, like the crew's in the Powder Keg photograph. No wind
# reaches this deep (4), so the flames stand still: the player reads that as wrong. It is
# paid off later: stillness down there is why; the nightmare's flickering lamp is the lie.
@33
story: Three or four old miners' lamps hang in wire cages along the wall. Not one flame flickers.

# A fair clue to a living man: Walter is digging down there, and he hears the shout.
@34
story: Past the last one, so faint you hold your breath: tapping. Metal on rock.

@35
story: You shout "Hello?" down the rails. The tapping stops, and no footsteps come.

@36
Chris: {name}! Can you hear me down there?

@37
story: You look up. Two shapes lean out over the gray hole, black against the sky.

@38
player: Chris! I'm down here, and nothing's broken, I think!

# What each said on the lift comes back to the player, who never heard it.
@39
if chris_love = 0
Chris: Okay. Stay on that snow, and leave the heroics to us.
if chris_love = 1
Chris: Okay, stay on that snow and no heroics. I'm not done getting to know you.
if chris_love >= 2
Chris: Okay. Stay on that snow, no heroics, because you and I have a conversation to finish.

@40
if sophia_love = 0
Sophia: You absolute goof! Best friends since kindergarten, and this is how you scare me?
if sophia_love = 1
Sophia: You absolute goof! Whatever you meant this week, you don't get to vanish before I find out.
if sophia_love >= 2
Sophia: You absolute goof! I still owe you an answer, so you don't get to vanish on me.

@41
story: A third shape joins them, gasping. Adam made the very next chair.

@42
Chris: My board goes across the hole so the edge can't cave. Grab the rope when it reaches you.

@43
story: Down swings a rope of jackets, knotted sleeve to sleeve, with ski straps buckled on the end.

@44
Adam: Wrap it round your wrists, champ. We pull on three, or on two if I panic.

@45
story: They pull. The board creaks, something in it cracks, and hands haul you up into the light.

@46
backdrop 13
player: Thank you, all three of you. I owe you fries for the rest of my life.

@47
Sophia: Come here, away from the edge. Nobody is going down that hole again, ever.

@48
player: Don't let go yet. I'm still shaking, and it isn't only the cold.

@49 close

@50 exit myroom_chapter_07
