# Chapter 7: the photo of the hole at the peak; cocoa and the argument about the lamps;
# a nap at the cabin and the first dream, where a boy asks for help to find his parents.
# Sophia's gloves line on waking repeats the boy's words exactly: keep the two identical.
# The waking at 43 is real: the voice at 48 reaches the player awake, from deep under the
# cabin, far below the rooms downstairs. The depth is the clue the pit pays off much later:
# the boy lies deep down, under a floor that gave way.
#
# No choice here, so the earlier chapters show through the romance scores. Before the dance
# any point is a real flirt or kiss, so the four cases are: friends (both 0), Sophia, Chris,
# and both. They decide who holds on after the rescue (1), who keeps beside the patrol's
# sled on the way down (12 to 14), who stays near the bed (30, 44) and how Sophia wakes the
# player (44). A friends-only player reads friendship. One flirt each is not yet a triangle:
# where both scores are raised, the rivalry is a joke; only where both are 2 or more (a flirt
# and a kiss each) does it show as a look between them, and never as a talk.
#
# The post at 3 is public, and the player's aunt follows the account: chapter 8's call home
# has the mother already seen it. The joke in its caption is the player's shaking hands talking:
# the narration shows the shake, and Adam gets one pun in the scene, no more.
#
# Chris's word at 26, that the old tunnels run under the ridge and the cabin, is what lets the
# voice at 48 come "from deep under the cabin" and still be the mine.
chapter 7
title "  Help Me Find Them"
music bgm_calm_night

# Sophia hugs everyone out of the hole; on Chris's route he, who hauled the player out,
# holds on longest.
@0
backdrop 13
story: At last they let you go. You inch to the edge, and far below, the snow still holds your shape.

@1
if sophia_love = 0 and chris_love >= 1
Sophia: Not one step closer! Chris only just got you back, and he's not sharing you with a hole.
if sophia_love >= 1
Sophia: Not one step closer! I only just got you back, and I'm not sharing you with a hole.
if sophia_love = 0 and chris_love = 0
Sophia: Not one step closer! I only just got you back, and I'm not sharing you with a hole.

@2
player: My hands won't stop shaking. One picture, so I know this really happened.

@3
add popularity 3
followers
story: Your thumb shakes through three tries, then you post it: "Fell into a mountain today. Would not recommend."

# The aunt from chapter 1 follows the account: this like is how the mother sees it by evening.
@4
Adam: First like's from "Auntie," with three crying faces. Nothing gets you fall-owers like a fall.

# Anna and Lily fetched the ski patrol in chapter 6; its snowmobile tows them up on the
# rescue sled, too late for the rescue and just in time for the pun. Anna clocks Lily's laugh:
# chapter 8's worry starts here.
@5
Lily: The patrol towed us up here on a sled, and I arrive to "fall-owers"? Okay, that's funny.

@6
Anna: You laughed at an Adam pun, Lily. The altitude's worse than I thought.

@7
story: You hold up the picture. Lily looks from it to the real hole and takes three steps back.

@8
Lily: How deep is that? No, don't tell me, I don't want to know.

@9
Lily: The patrol man says it's an air shaft, from a mine shut forty-two years. Like that's normal!

@10
Adam: Normal left early, Lil. I mostly held Chris's ankles and screamed.

@11
Chris: Patrol says you go down in their sled, wrapped up tight. Then cocoa's on me, because we're both shaking.

# The patrol's snowmobile tows the player down in the sled it brought Anna and Lily up on;
# the others follow beside it. Who keeps closest, by the romance scores.
@12
if sophia_love = 0 and chris_love = 0
Sophia: Chris and I go down either side of that sled, where we can both keep an eye on you. No arguments, goof.
if sophia_love >= 1 and chris_love = 0
Sophia: I'm going down right beside that sled, and I'm holding your hand whenever it slows. I'm not asking.
if sophia_love = 0 and chris_love >= 1
Sophia: Chris is going down beside your sled. He hasn't looked away from you since the hole, so don't fight it.
if sophia_love >= 1 and chris_love >= 1
Sophia: Chris and I are taking a side of that sled each. Try not to play favorites.

@13
if sophia_love = 0 and chris_love = 0
player: Deal. Cocoa, and nobody says the word "hole" for at least an hour.
if sophia_love >= 1 and chris_love = 0
player: Deal. Just stay where I can see you.
if sophia_love = 0 and chris_love >= 1
player: Who's fighting it? Tell him to stay close.
if sophia_love >= 1 and chris_love >= 1
player: I nearly died. I get two escorts and no favorites.

@14
if sophia_love = 0 and chris_love = 0
story: Tucked into the sled, you can't even wobble. Behind you, snow sifts into the hole.
if sophia_love >= 1 and chris_love = 0
story: Each time the sled slows, Sophia's glove finds yours and squeezes. She never once looks back.
if sophia_love = 0 and chris_love >= 1
story: Chris keeps pace with the sled the whole way down, watching you and not the run.
if sophia_love = 1 and chris_love >= 1
story: Each time the sled slows, Sophia squeezes one hand and Chris the other. You let them both.
if sophia_love >= 2 and chris_love = 1
story: Each time the sled slows, Sophia squeezes one hand and Chris the other. Sophia holds on longer.
if sophia_love >= 2 and chris_love >= 2
story: Each time the sled slows, Sophia takes one hand and Chris the other. Neither of them looks at the other.

@15
backdrop 15
story: A quarter of an hour later, all six of you pack into a diner booth, still in your boots.

@16
player: One cocoa, please, with enough marshmallows to hide under.

@17
Sophia: Make it six cocoas, two baskets of fries and the pancake stack. You missed my brunch!

@18
Chris: See the crack down my board, from hauling you out? I'm never getting it fixed.

@19
story: Your marshmallow sinks. Say what you saw, and they'll look at you like Lily looked at the hole.

# The reader saw the lamps and the tapping in the shaft, so the telling takes one line; what
# is new is the smell of fresh oil: somebody tends them. The second dream smells of it too.
@20
player: Nobody laugh. Down the rails there were lamps burning, and a tapping that stopped when I shouted.

@21
Sophia: Lit lamps, down there? I know what I said, but before we leave this mountain, we're going to look.

@22
player: And the air smelled of lamp oil. Fresh, like somebody had just filled them.

@23
Anna: Nobody lights lamps in a dead mine. You hit your head, and heads see things.

@24
Lily: Or it was GHOSTS! Ghost miners with their little ghost lamps, and now they know our faces.

@25
Adam: Great, so the mine has a night shift. Can somebody else take the seat facing the mountain?

@26
Chris: Could be a crew checking the old tunnels. Patrol says they run under this whole ridge, our cabin too.

@27
Adam: Sure, a crew. Then why did they go quiet when you shouted?

# Anna notices what Adam doesn't say: he is the one most spooked.
@28
Anna: Can we stop? Adam hasn't touched his cocoa, and I'd like one without a ghost in it.

@29
story: Nobody argues. But Sophia keeps looking out at the peak, the way she looks at a dessert menu.

# Who stays by the bed, by the romance scores.
@30
backdrop 12
if sophia_love = 0 and chris_love = 0
story: Back at the cabin, every bruise wakes at once. Five minutes on the bed, you promise yourself.
if sophia_love >= 1 and chris_love = 0
story: At the cabin, Sophia tugs your boots off for you. Five minutes, you promise her, just five.
if sophia_love = 0 and chris_love >= 1
story: At the cabin, Chris leaves water by your bed and lingers at the door. Five minutes, you promise.
if sophia_love >= 1 and chris_love >= 1
story: Sophia tugs your boots off, and Chris brings you water. Five minutes, you promise them both.

# No whistle outside: the call is only going round in the player's head.
@31
music bgm_beautiful_mystery
story: As you drift off, the whistle from the first night plays over and over in your head.

@32
backdrop 0
Chris: There you are. Your old clock has stopped at ten to six, and I can't get it going again.

@33
player: Chris, what are you doing in my old room? You've never even been in this house.

@34
Chris: It's getting dark out. Aren't you coming home for supper?

@35
backdrop 2
Sophia: I'm so cold. The snow keeps landing on my hands, and it won't melt.

@36
backdrop 1
Sophia: Come dance with me! It's my song, can't you hear it?

@37
backdrop 0
Sophia: It's getting dark out. Aren't you coming home for supper?

@38
backdrop 14
player: Hello? Is anybody down here?

@39
story: A boy answers, close, with no echo: "I can't find my mom and dad. Will you help me find them?"

@40
player: Wait. That red thing by the rails... is that yours?

@41
story: {name}...

@42
backdrop 0
story: {name}?

@43
backdrop 12
Sophia: {name}!

# How Sophia wakes the player, and who was by the bed while they slept.
@44
music bgm_calm_night
if sophia_love = 0 and chris_love = 0
Sophia: Hey, sleepyhead. Lily has checked on you four times, so I came up to make it five.
if sophia_love >= 1 and chris_love = 0
Sophia: Hey, you. I've been sitting here a while, just making sure you kept breathing.
if sophia_love = 0 and chris_love >= 1
Sophia: Hey, sleepyhead. Chris has walked past your door about ten times, so I came up to save him.
if sophia_love >= 1 and chris_love >= 1
Sophia: Chris sat with you for an hour, sleepyhead, then I took the next shift. We're very organized.

@45
player: I had the weirdest dream. You were in it, out on the road, freezing.

@46
Sophia: Speaking of freezing, I can't find my gloves anywhere. Will you help me find them?

@47
music bgm_beautiful_mystery
player: Sophia. What did you just say?

# Sophia hears nothing: the voice is the player's alone, as every later chapter keeps it.
@48
backdrop 14
story: Sophia hears nothing. From deep under the cabin, small and close: "Please, I think I'm the one who's lost."

@49 close

@50 exit myroom_chapter_08
