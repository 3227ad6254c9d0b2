# Chapter 14: after one in the morning on 4 January, the anniversary night. The climb up the
# blue run to the hole; the whistle, from inside the mountain this time; the rope; the lanterns
# lit again; someone's long search by the rails; the old man's lamp; the chase; the fall.
# Frightening on a first read, fair on a second: every sign by the rails and every word the
# old man says must still hold true once chapter 15 has been read.
chapter 14
title "   Down the Rope"
music bgm_beautiful_mystery

@0
backdrop 3
story: Past one in the morning, the full moon is so bright on the snow that you climb without your lights, your breath smoking ahead of you.

@1
Sophia: Blue pole thirty-two! My legs quit twenty poles ago, but the rest of me is having a great time.

@2
player: Whisper, remember? Martha's walking the posts tonight, and sound carries for miles up here.

@3
Sophia: Sorry, sorry, whispering! The thermos is half full, if you round up a lot.

@4
player: I'll take whatever's left, I can't feel my face. Be honest, though: are we completely crazy?

@5
Sophia: Totally crazy. But a little boy asked you for help, babe, and I'm not letting you do crazy alone.

# One score alone: a friend's pat on the back, or a kiss. Nothing after this assumes either.
@6
if sophia_love <= 0
story: She pats you on the back, twice, like a coach sending you in, and marches on ahead.
if sophia_love >= 1
story: She takes your hand, smiles, and kisses you, quick and warm, her nose cold against your cheek.

@7
Sophia: There's the rock, and the old man's rope, sign and all. No old man, though.

# The whistle comes from below this time, not down off the mountain. Let the silence work.
@8
sound sfx_whistle
story: At the rope around the hole it comes, from below you, inside the mountain: three notes, the third cut off in the middle.

@9
player: Sophia, there's no wind tonight. Not a breath.

@10
Sophia: Shh, listen! Maybe this time it finishes.

@11
story: Nothing. The pines stand perfectly still, and cold air breathes up out of the hole without a sound.

@12
story: You count twenty heartbeats, waiting for the rest of that third note. It never comes.

@13
Sophia: Babe, either that was a ghost or somebody's down there, and I HAVE to know which!

@14
player: The boy said he whistles and whistles, and nobody ever comes. Tonight, somebody's coming.

@15
Sophia: Somebody's already tied a rope to this pine, babe. Ours goes beside it, and I'm doing the knots.

@16
player: Tie it twice, then. And one picture first, so if this goes wrong, everyone knows where to look.

@17
followers
story: You snap the two of you at the rope by moonlight, pale and trying to grin, the black hole behind you, and post it to Glimmer: "Round two."

@18
Sophia: Me first, I'm the better climber! Besides, you already did the hole thing, babe, so it's my turn.

@19 choice
story: Sophia stands at the edge with the rope in both gloves, waiting. What do you tell her?
option A: Thank you. Go, I'll be right behind you.
option B: No, I'll go first. Stay close behind me.

@20 reply
if choice A
player: Thank you, Sophia, really. Go on down, and I'll be right behind you.
if choice B
player: No, let me go first: I've been down there before. Stay close behind me, okay?

# Told two ways: who goes down the rope first.
@21
if choice A
story: Sophia swings over the edge. Her light sinks into the dark, smaller and smaller, and then it stops.
if choice B
story: You lower yourself over the edge, boots scraping on ice, hand under hand, until the hole above you is a small gray coin of moonlight.

@22
if choice A
player: There's your light, waving! Hold on, Sophia, I'm coming down!
if choice B
player: I'm down, I'm on the snow, and it holds! Come on down, Sophia, I've got you.

# Shared again: both of them at the bottom.
@23
music bgm_haunting
backdrop 14
story: You stand side by side on the old heap of snow, breathing hard. Far along the rails, the lanterns are burning.

@24
Sophia: You said lanterns, and I believed you. I just didn't believe you THIS much.

@25
player: Whoever lit them is down here with us. Lights low, and stay on the rails.

@26
Sophia: Babe, this one's still dripping oil. Somebody filled it, like, an hour ago!

@27
player: Sophia, the lanterns stop here. What's past the last one?

# Someone's long search, told only by what he leaves behind.
@28
story: Beyond it, your light finds fresh pick marks in the rock, pale against the old black stone.

@29
story: A shovel leans on a heap of earth sifted fine as flour, as if someone were looking for something very small.

@30
story: Nailed to a beam, a calendar page: January, the third circled so hard the pencil went through.

@31
Sophia: A stool and a thermos. Babe, somebody sits down here and waits.

@32
story: Then a light swings out of a side tunnel, back the way you came. Footsteps come with it, slow and heavy, sure of every stone.

@33
player: Lights off. Behind those beams, quick!

@34
story: You squeeze in behind the old timbers, and Sophia's fingers lock around your wrist. The lamp stops beside the stool.

@35
withers: Stand still, whoever you are. I can hear you breathing.

@36
Sophia: He's between us and the rope, babe.

@37
Sophia: Next step he takes, we run.

@38
story: He takes the step. His lamp swings round into your faces, and a knotted hand reaches through the timbers for your arm.

@39
story: You run: away from him, away from the rope, on along the rails into the dark.

@40
withers: Stop! Not that way!

@41
story: Behind you his boots pound, and his lamp throws your shadows out ahead of you.

@42 choice
story: The tunnel splits ahead into two black mouths, and the lamp is gaining. Which way do you run?
option A: Right! Stay with me, Sophia!
option B: Split up! You go right, I'll go left!

@43 reply
if choice A
story: You grab Sophia's arm and swerve right together. He's only yards behind, and his light is on your backs.
if choice B
story: You peel off left as Sophia darts right. At the fork the lamp hesitates for one heartbeat, then comes after you.

# Told two ways: how the two of them end up in the same hole.
@44
if choice A
story: Then something cracks like a branch beneath your boots, and the dark takes the floor out from under you both.
if choice B
story: Running blind, you never see the edge: the ground is simply gone, and you drop.

@45
if choice A
story: You land in a tangle on loose earth, Sophia gasping beside you. You try to stand, and one ankle folds under you.
if choice B
story: Her light swerves in ahead, her tunnel looping into yours, and she drops in after you. One ankle gives when you try to stand.

# Shared by both paths: both of them in the hole, and the old man above. End on him.
@46
story: Light spills over the rim of the hole and stops there. Above it stands the old man, and he says nothing at all.

@47 close

@48 exit myroom_chapter_15
