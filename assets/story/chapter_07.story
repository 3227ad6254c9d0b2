# Chapter 7: the photo of the hole at the peak; cocoa and the argument about the lanterns;
# a nap at the cabin and the first dream, where a boy asks for help to find his parents.
# Sophia's gloves line on waking repeats the boy's words exactly: keep the two identical.
# The waking at 43 is real: the voice at 48 reaches the player awake, from under the floor.
chapter 7
title "  Help Me Find Them"
music bgm_calm_night

@0
backdrop 13
story: Ten minutes and one of Sophia's hugs later, you inch back toward the edge. Far below, the snow still holds the shape of your fall.

@1
Sophia: I said AWAY from the edge! Hug first, yelling second, and the yelling is coming!

@2
player: Sorry, sorry. But nobody back home will believe this without a picture.

@3
add popularity 3
followers
story: You lean over the edge, photograph the dark gap in the snow and post it on Glimmer: "Fell into a mountain today. Would not recommend."

@4
Adam: Likes pouring in already. Nothing like a fall to get you fall-owers.

@5
Lily: Okay, fall-owers is FUNNY. But you're OUT, and I rode that HORRIBLE lift for you!

@6
Anna: Lily did the patrol's form. I ran the whole way, and I don't run.

@7
story: You hold up the picture. Lily looks from the screen to the real hole beside the rock and takes three big steps back.

@8
Lily: How DEEP is that? No, don't tell me, I do not want to know.

@9
Lily: The patrol guy says it's an air shaft from a mine that shut forty-two years ago, and he said it like that's NORMAL!

@10
Adam: Normal left early, Lil. I mostly held Chris's ankles and screamed.

@11
Chris: Patrol wants you on the lift down, then it's cocoa, my treat. You're shaking, and honestly, so am I.

@12
Sophia: And you're riding down between me and Chris. No arguments, goof.

@13
player: Deal. Cocoa, and nobody says the word "hole" for at least an hour.

@14
story: Halfway to the lift you look back. Snow is already sifting over the hole, as if the mountain were closing its mouth.

@15
backdrop 15
story: A quarter of an hour later, all six of you are packed into a booth at the lodge diner, still in your boots.

@16
player: One cocoa, please, with enough marshmallows to hide under.

@17
Sophia: Make that six cocoas, two baskets of fries and the pancake stack. Don't look at me like that: SOMEBODY skipped brunch!

@18
Chris: See that crack down the middle of my board? That's from hauling you out, and I'm never getting it fixed.

@19
story: You watch a marshmallow sink into your cocoa. Tell them what you saw down there, and they'll look at you the way Lily looked at the hole.

@20
player: Nobody laugh, okay? Down in the mine, far along a tunnel with old rails, there were lanterns burning on hooks.

@21
Sophia: Wait, lit lanterns? I know what I said up there, but after the fries we're going to look!

@22
player: I shouted down there, and nobody answered. I'm not going back to ask twice.

@23
Anna: Nobody lights lanterns in a dead mine. You hit your head, and heads see things.

@24
Lily: Or it was GHOSTS, Anna! Ghost miners with little ghost lanterns, and now they know what we look like!

@25
Adam: Great, so the mine has a night shift. Can somebody else sit facing the mountain?

@26
Chris: Could it be a maintenance crew? Somebody must check on those old tunnels now and then.

@27
Adam: Sure, a crew, Chris. Let's all hope they keep mining their own business.

@28
Anna: Can we stop? Everyone's out, everyone's fine, and I'd like one cocoa without a ghost in it.

@29
story: Nobody argues. But Sophia keeps looking out the window at the peak, the way she looks at a dessert menu.

@30
backdrop 12
story: Back at the cabin, every bruise wakes up at once. You lie down on your bed for five minutes, just five.

@31
music bgm_beautiful_mystery
story: You drift off to the wind at the window: two notes, and half of a third.

@32
backdrop 0
Chris: Hey, there you are. I've been sitting on your old bed for ages, and your clock still says ten to six.

@33
player: Chris, how did you get into my old room? You've never even been here.

@34
Chris: It's getting dark out. Aren't you coming home for supper?

@35
backdrop 2
Sophia: Babe, I'm so cold. The snow keeps landing on my hands, and it won't melt.

@36
backdrop 1
Sophia: Come dance with me! It's my song, babe, can't you hear it?

@37
backdrop 0
Sophia: It's getting dark out. Aren't you coming home for supper?

@38
backdrop 14
player: Hello? Is anybody down here?

@39
story: A boy answers, close by and without an echo: "I can't find my mom and dad. Will you help me find them?"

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

@44
music bgm_calm_night
Sophia: Hey, sleepyhead. You've been out for hours, so I came up to check you were still breathing.

@45
player: I had the weirdest dream. You were in it, and you were freezing.

@46
Sophia: Speaking of freezing, I can't find my gloves anywhere. Will you help me find them?

@47
music bgm_beautiful_mystery
player: Sophia. What did you just say?

@48
backdrop 14
story: Sophia doesn't look up. From under the floor, small and close: "Please, I think I'm the one who's lost."

@49 close

@50 exit myroom_chapter_08
