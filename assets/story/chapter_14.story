# Chapter 14: after one in the morning on 4 January, the anniversary night. The climb up the
# blue run to the hole; the whistle, from inside the mountain this time; the rope; the miners'
# lamps lit again; someone's long search past the last of them; the old man's lamp; the chase;
# the fall through a rotten floor into the working below it.
# Frightening on a first read, fair on a second: every sign by the rails and every word the
# old man says must still hold true once chapter 15 has been read.
# Who went down the rope first stays in front in the tunnel: that one sees the lanterns first,
# and the other is at the back when his lamp comes out behind them.
chapter 14
title "   Down the Rope"
music bgm_beautiful_mystery

@0
backdrop 3
story: Past one in the morning, the moon on the snow is so bright you climb without headlamps.

# The poles Sophia counted from the tram that afternoon.
@1
Sophia: Blue pole thirty-two! My legs quit twenty poles ago, but the rest of me is having a great time.

@2
player: Whisper, remember? Martha's walking the posts tonight, and sound carries for miles up here.

@3
Sophia: Sorry, sorry, whispering! The thermos is half full, if you round up a lot.

# The lean follows the lead. Where Chris leads (his route, or ahead of Sophia) the player
# promises to tell him in person: paid at the door in chapter 16. Where Sophia leads, the
# player has something to say to her, and she puts it off ("Feelings later", paid in the car
# park in chapter 16). On a true tie, the player owes both of them words they don't have yet.
@4
if sophia_love <= 1 and chris_love <= 1
player: Whatever's left, I'll take it. Be honest, though, are we completely crazy?
if sophia_love >= 2 and chris_love <= 1
player: Whatever's left, I'll take it. And if this goes wrong, there's something I need to tell you first.
if sophia_love <= 1 and chris_love >= 2
player: If this goes wrong, tell Chris how I feel about him. No, wait, I'd rather tell him myself.
if sophia_love >= 3 and chris_love = 2
player: Whatever's left, I'll take it. And if this goes wrong, there's something I need to tell you first.
if sophia_love >= 4 and chris_love = 3
player: Whatever's left, I'll take it. And if this goes wrong, there's something I need to tell you first.
if sophia_love = 2 and chris_love >= 3
player: If this goes wrong, tell Chris how I feel about him. No, wait, I'd rather tell him myself.
if sophia_love = 3 and chris_love >= 4
player: If this goes wrong, tell Chris how I feel about him. No, wait, I'd rather tell him myself.
if sophia_love = 2 and chris_love = 2
player: If this goes wrong, tell Chris... no. I owe you both the words myself, once I have them.
if sophia_love = 3 and chris_love = 3
player: If this goes wrong, tell Chris... no. I owe you both the words myself, once I have them.
if sophia_love >= 4 and chris_love >= 4
player: If this goes wrong, tell Chris... no. I owe you both the words myself, once I have them.

# Where Sophia leads, 5 to 7 are her scene of feeling, put off till after the hole. Where Chris
# leads she answers for him, as the best friend; ahead of her own score, gracefully.
@5
if sophia_love <= 1 and chris_love <= 1
Sophia: Totally. But a little boy asked you for help, and you're not doing crazy alone.
if sophia_love >= 2 and chris_love <= 1
Sophia: Then don't let it go wrong. I'd follow you down any hole on earth, babe, which says something.
if sophia_love <= 1 and chris_love >= 2
Sophia: Then come back up and tell him. I want a front-row seat when he goes pink.
if sophia_love >= 3 and chris_love = 2
Sophia: Then don't let it go wrong. I'd follow you down any hole on earth, which says something.
if sophia_love >= 4 and chris_love = 3
Sophia: Then don't let it go wrong. I'd follow you down any hole on earth, which says something.
if sophia_love = 2 and chris_love >= 3
Sophia: Then come back up and tell him yourself. I'll hold the rope for you either way.
if sophia_love = 3 and chris_love >= 4
Sophia: Then come back up and tell him yourself. I'll hold the rope for you either way.
if sophia_love = 2 and chris_love = 2
Sophia: Then you'll tell him. And I'll still be here after, for whatever you say to me.
if sophia_love = 3 and chris_love = 3
Sophia: Then you'll tell him. And I'll still be here after, for whatever you say to me.
if sophia_love >= 4 and chris_love >= 4
Sophia: Then you'll tell him. And I'll still be here after, for whatever you say to me.

# Pat or kiss. A single point is friendship: the friends' cheek kiss for luck, plain, nothing
# lingering. Two or more is the real one, except where Chris leads: then a cheek kiss that
# lets go.
@6
if sophia_love <= 0
story: She pats you on the back, twice, like a coach sending you in, and marches on ahead.
if sophia_love = 1
story: She kisses your cheek for luck, quick and loud, and marches on ahead.
if sophia_love >= 2 and chris_love <= 1
story: She takes your hand and kisses you, quick and warm, her nose cold against your cheek.
if sophia_love >= 3 and chris_love = 2
story: She takes your hand and kisses you, quick and warm, her nose cold against your cheek.
if sophia_love >= 4 and chris_love = 3
story: She takes your hand and kisses you, quick and warm, her nose cold against your cheek.
if sophia_love = 2 and chris_love >= 3
story: She kisses your cheek for luck. "He's lucky," she whispers, and marches on ahead.
if sophia_love = 3 and chris_love >= 4
story: She kisses your cheek for luck. "He's lucky," she whispers, and marches on ahead.
if sophia_love = 2 and chris_love = 2
story: She kisses you, quick and warm. "Still tangled, I know," she whispers, and marches on.
if sophia_love = 3 and chris_love = 3
story: She kisses you, quick and warm. "Still tangled, I know," she whispers, and marches on.
if sophia_love >= 4 and chris_love >= 4
story: She kisses you, quick and warm. "Still tangled, I know," she whispers, and marches on.

@7
if sophia_love <= 1
Sophia: There's the rock, and the old man's rope, sign and all. No old man, though.
if sophia_love >= 2 and chris_love <= 1
Sophia: Feelings later, hole now. There's the old man's rope, and no old man.
if sophia_love >= 3 and chris_love = 2
Sophia: Feelings later, hole now. There's the old man's rope, and no old man.
if sophia_love >= 4 and chris_love = 3
Sophia: Feelings later, hole now. There's the old man's rope, and no old man.
if sophia_love = 2 and chris_love >= 3
Sophia: There's the rock, and the old man's rope, sign and all. No old man, though.
if sophia_love = 3 and chris_love >= 4
Sophia: There's the rock, and the old man's rope, sign and all. No old man, though.
if sophia_love = 2 and chris_love = 2
Sophia: Feelings later, hole now. There's the old man's rope, and no old man.
if sophia_love = 3 and chris_love = 3
Sophia: Feelings later, hole now. There's the old man's rope, and no old man.
if sophia_love >= 4 and chris_love >= 4
Sophia: Feelings later, hole now. There's the old man's rope, and no old man.

# The whistle comes from below this time, not down off the mountain. Let the silence work.
@8
sound sfx_whistle
story: At the rope it comes, from under your boots, inside the mountain. Two notes, and half a third.

@9
player: Sophia, there's no wind tonight. Not a breath.

@10
Sophia: Shh, listen! Maybe this time it finishes.

@11
story: Nothing. The pines stand still, and cold air breathes up out of the hole without a sound.

@12
story: You count twenty heartbeats, waiting for the rest of that third note. It never comes.

# Martha went up the mountain with her lamp an hour ago: she stays a suspect.
@13
Sophia: That wasn't the wind. Somebody's down there, and Martha's out on this mountain with her lamp.

@14
player: The boy said he whistles and whistles, and nobody ever comes. Tonight, somebody's coming.

@15
Sophia: Somebody's already tied a rope to this pine. Ours goes beside it, and I'm doing the knots.

@16
player: Tie it twice, then. And one picture first, so if this goes wrong, they know where to look.

@17
followers
story: You snap the two of you at the rope, pale in the moonlight, and post it as "Round two."

@18
Sophia: Me first, I'm the better climber! Besides, you already did the hole thing, so it's my turn.

@19 choice
story: Sophia stands at the edge with the rope in both gloves, waiting. What do you tell her?
option A: Thank you. Go, I'll be right behind you.
option B: No, I'll go first. Stay close behind me.

@20 reply
if choice A
player: Thank you, Sophia, really. Go on down, and I'll be right behind you.
if choice B
player: No, let me go first. I've been down there before, so stay close behind me, okay?

# Told two ways: who goes down the rope first. The drop is the one of chapter 6: three
# body-lengths from the hole to the old heap of snow.
@21
if choice A
story: Sophia swings over the edge, her light sinking three body-lengths. Then it stops, on snow.
if choice B
story: You lower yourself hand under hand, three body-lengths down to the old heap of snow.

@22
if choice A
player: There's your light, waving! Hold on, Sophia, I'm coming down!
if choice B
player: I'm down, and it holds! Come down, Sophia, you have to see this.

# Both of them at the bottom; the first one down has already seen the lanterns.
@23
music bgm_haunting
backdrop 14
if choice A
story: Sophia catches you on the snow and turns your chin. Far along the rails, lanterns are burning.
if choice B
story: Sophia lands beside you, and you turn her to look. Far along the rails, lanterns are burning.

@24
if choice A
Sophia: You told me about them, and I still nearly let go of the rope.
if choice B
Sophia: You said lanterns, and I believed you. I just didn't believe you this much.

# The cages the player saw before, and matched to the crew photograph while packing, and
# the mine's own name on one: a miner's lamps.
@25
player: Caged, just like I told you. Whoever lit them is down here with us, right now.

@26
Sophia: This one has Hollister stamped on the tin, and the oil's fresh. Somebody filled it tonight.

@27
if choice A
player: Sophia, wait, you're past the last lantern. What's out there?
if choice B
player: Sophia, the lanterns stop here. What's past the last one?

# Someone's long search, told only by what he leaves behind.
@28
if choice A
story: Past it, Sophia's light finds fresh pick marks, pale among years of old ones gone dark.
if choice B
story: Past it, your light finds fresh pick marks, pale among years of old ones gone dark.

@29
story: A shovel leans by earth sifted fine as flour, near a folding stool and a dented thermos.

@30
story: On a beam hangs a January calendar page. The third is circled so hard the pencil tore through.

# Sophia reads it the dark way first; the sifted earth answers her. Nobody knows yet whose
# stool it is: the man at the rope, or the lady with the lamp.
@31
Sophia: Night after night, with a shovel. Whoever it is, they're burying something down here.

@32
story: The stool's canvas is worn pale. When Sophia touches the thermos, it's still warm.

@33
player: You don't sift dirt like flour to bury something. They're looking for someone.

# Whoever is at the back sees the lamp first, and thinks of Martha. His voice, then his cage
# of a lamp, end it: a miner's lamp, not her glass chimney.
@34
if choice A
story: A lamp swings out of a side tunnel behind you. Martha's, you think, and pull Sophia down.
if choice B
story: Sophia yanks you down behind the old timbers. Behind her, a lamp: Martha's, you think.

@35
withers: Stand still, whoever you are. I can hear you breathing.

@36
Sophia: That's not Martha. It's the man from the hole, and he's between us and the rope.

@37
Sophia: Next step he takes, we run.

@38
story: He takes the step. His lamp swings into your faces, caged like the rest, and a knotted hand reaches for you.

@39
if choice A
story: Sophia bolts first, on along the rails into the dark, and you pound after her.
if choice B
story: You run, away from him and the rope, deeper along the rails. Sophia is right at your shoulder.

# The clue is his shout: the one way he forbids. His lamp shows what that way is, the one
# floor he never dug. Then the player's feet add the dream's planks and falling earth, and the
# player puts them together at the fork. Both mouths of the fork cross that same bare floor.
@40
withers: Stop! Not that way!

@41
story: His lamp throws your shadows past the last pick marks. The one way he forbids is the one floor he never dug.

# Each reply shouts its own caption's words.
@42 choice
story: Under the dirt, planks ring hollow, like in your dream before the earth fell. What do you shout?
option A: He never dug here! Right, Sophia, with me!
option B: It's where the ground came down! Split up, look!

@43 reply
if choice A
story: "He never dug here!" You swerve right with Sophia, onto the bare floor, his light yards behind.
if choice B
story: "It's where the ground came down!" You peel off left, Sophia right, and the lamp follows you.

# Told two ways: how the two of them end up in the same hole. Either way it is a floor of
# old planks under the dirt, giving way over a working below, with its broken timbers left
# in the walls: chapter 15 works out from this how the boy fell. Split up, Sophia runs back
# round the corner for the player, and the rim gives under her. The fall in short lines.
@44
if choice A
story: The planks crack like branches. Then there's no floor at all.
if choice B
story: Old planks snap under you. You drop, and land hard.

@45
if choice A
story: You land in a pit, old timbers in its walls. One ankle folds under you.
if choice B
story: Your ankle folds. Sophia pounds back around the corner, and the rim gives under her too.

# Shared by both paths: both of them in the hole, and the old man above. End on him.
@46
story: Lamplight spills over the broken planks. The old man stands above you, saying nothing.

@47 close

@48 exit myroom_chapter_15
