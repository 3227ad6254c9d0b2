# Chapter 13: the afternoon of 3 January to midnight, the last full day. A group selfie at the
# lodge diner; the tram up between Chris and Sophia, with the old man still at the rope far
# off; one last run; dinner; the last evening by the fire, where Chris misses the woodshed rope
# and the two of them lie their way past it; packing, where the player works out who lights the
# lanterns; the player and Sophia slip out, leave the red posts to get past Martha's lamp, and
# climb under a full moon. The others never learn of the plan, though Anna half guesses it.
chapter 13
title "  Under a Full Moon"
music bgm_possible

@0
backdrop 15
story: You and Sophia slide back into the booth with a secret, trying to look like two people without one.

@1
player: Squeeze in, everybody: last full day, and I want proof we were all here.

@2
followers
story: Five faces crowd in around yours, Lily's cheek squashed to your ear. You post the selfie on Glimmer.

@3
Lily: Our last full day? Who approved that, I want to speak to a MANAGER.

@4
Anna: First trip I haven't counted the days. Don't quote me.

@5
Sophia: Then today has to be PERFECT, babe. One more run, a huge dinner, and the fire!

@6
Chris: One more run works for me. I'll rent a board, since mine is retired with honors.

@7
Adam: Champ, this morning your bruises voted no slopes. They've been outvoted, five to one.

@8
backdrop 8
story: The tram swings out over the pines again, its heaters roaring, rented gear piled at your feet.

@9
story: You end up squeezed between Chris and Sophia on the bench. Lily clings to the rail, eyes shut.

# The one cold note on the mountain: seen from far off, and only by the player. He stands
# the way the young miner in the crew photograph stands.
@10
story: Far past the big rock, a small dark figure still stands at the rope, feet planted wide. Nobody else looks.

# The lead holds the player's hand (Chris on a tie). A lead at 1 is a friend, so the hand is
# a friend's; at 2 or more it is romance. Where the other lead has a point too, they are on
# the player's other side and see it.
@11
if temp_love = 0 and chris_love <= 1 and sophia_love <= 0
story: When the cable creaks over a tower, Chris squeezes your hand, the way a friend does. It helps.
if temp_love = 0 and chris_love <= 1 and sophia_love >= 1
story: When the cable creaks, Chris squeezes your hand. Sophia sees, and takes your other hand too.
if temp_love = 0 and chris_love >= 2 and sophia_love <= 0
story: Then Chris finds your hand on the bench and keeps it. When you look up, he's already smiling at you.
if temp_love = 0 and chris_love >= 2 and sophia_love >= 1
story: Chris takes your hand and keeps it. On your other side, Sophia sees, and looks hard at the snow.
if temp_love = 1 and sophia_love <= 1
story: When the cable creaks over a tower, Sophia grabs your hand, like at every scary movie since you were six.
if temp_love = 1 and sophia_love >= 2 and chris_love <= 0
story: Then Sophia finds your hand on the bench and holds on tight. When you look up, she's smiling at you.
if temp_love = 1 and sophia_love >= 2 and chris_love >= 1
story: Sophia takes your hand and holds on tight. Chris sees, and suddenly needs to fix his bindings.

@12
backdrop 13
story: At the top the sun hangs low, and every ridge is gold on one side, blue on the other.

@13
Adam: Last run, legends. Bunny slope, the regular one, or the black, which is basically a cliff with a sign.

@14 choice
story: Three runs drop away from the top of the tram. Which one do you take?
option A: The beginners' slope. Slow and steady.
option B: The middle one. Brave, but not stupid.
option C: The expert run. Last day, go big!

@15 reply
if choice A
player: The beginners' slope for me. My bruises would like a nice, gentle afternoon.
if choice B
player: The middle one for me. Brave, but not stupid: I'd like to end this trip on top of the snow.
if choice C
player: The expert run. I'm bad at this anyway, so I might as well be bad at it fast.

# A friend who takes the same run answers: Lily and heights, Anna and black runs,
# Sophia and the black runs she has loved since she was small.
@16
if choice A
Lily: Oh thank GOD, me too! It's the only run up here where the ground stays nice and close.
if choice B
Anna: Same. Brave I can do, but a black run is just stupid with a view.
if choice C
Sophia: YES, babe! Like when we were ten, except this time try to keep up!

# The run itself, with the friend who took it. The run is remembered at the fire and in the
# packing, while it is still the chapter's latest choice.
@17
if choice A
story: Lily holds your sleeve the whole way down. On the last flat stretch she lets go, and whoops.
if choice B
story: Anna takes it in neat, careful turns, and you match her one for one, the snow hissing gold.
if choice C
story: Sophia drops off the lip first, whooping. You follow, mostly upright and mostly on purpose.

@18
story: At the bottom you look back. High on the peak, one small light is already lit.

@19
backdrop 15
Sophia: Double cheeseburger, please! Oh, and a big thermos of cocoa to go, for... cabin reasons.

@20
Chris: Cocoa reasons are the best reasons. Tonight it's the fire, marshmallows, and nobody goes anywhere.

@21
backdrop 11
if choice A
story: Back at the cabin, you sink onto the rug, bruises grateful for the bunny slope. Chris goes out for wood.
if choice B
story: Back at the cabin, you sink onto the rug, legs pleasantly dead from the middle run. Chris goes out for wood.
if choice C
story: Back at the cabin, you sink onto the rug, legs still shaking from the black run. Chris goes out for wood.

# The near miss: the rope the two took for tonight is already missed.
@22
Chris: The rope's gone from the woodshed. I wanted it to tie my old board onto the roof tomorrow.

@23
Anna: Sophia just went quiet. Sophia never goes quiet.

@24
Adam: Obviously the ghost took it. Can we change the subject before he comes back for the marshmallows?

@25
Lily: Yes, PLEASE change it! No ghosts, no ropes, no holes, just the six of us and a fire.

@26
story: You hear yourself say you strung the rope up in your room, to dry socks. Sophia nods so hard her hat slips.

@27
story: Chris shrugs and lets it go. Anna lets it go too, a second later than he does.

@28
Sophia: Wow, I'm SO sleepy all of a sudden! Isn't everybody super, super sleepy?

# Anna brings this yawn up in chapter 15.
@29
story: It's twenty past nine. Sophia's yawn is so huge, and so fake, that Adam gives it a slow clap.

@30
story: Adam and Lily head up first. On the dark stairs Lily holds on to his sleeve, and he lets her.

# A player who flirted with Anna gets her word here, dry and private. Either way, she has
# half guessed, and says so only as far as she ever says anything.
@31
if anna_love <= 0
Anna: Good trip, the best I've had, hole included. Enjoy your sock line.
if anna_love >= 1
Anna: I like you more than I let on. So whatever that rope is really for, be careful.

@32
Chris: Pancakes at eight, checkout at ten. It'll be icy out by morning, so don't stay up too late, you two.

@33
story: The doors click shut upstairs. Through the window the full moon clears the ridge, without a breath of wind.

@34
player: That was close. Eleven o'clock, my door, and wear everything you own.

# What the two carry into the mine in the next chapter.
@35
backdrop 12
story: On the quilt: the woodshed rope, two headlamps from the kitchen drawer, Sophia's thermos, spare gloves.

@36
story: You don't leave the others a note, not one word, and you hate it.

@37
Sophia: Three sweaters, two hats, ready. So who are we catching tonight, the lamp lady or the rope man?

# The player's own reasoning decides it: the lamps of the crew photograph, Martha's alibi,
# and who is left. The father is not named, nor guessed at.
@38
player: Those lanterns are the mine's own lamps, caged like the crew photo's. Martha came here after the mine shut.

@39
player: And she was at her desk while he was at the hole. Whoever goes down there every night worked that mine.

@40
if choice A
Sophia: Someone who knows every tunnel, then. You took the gentle slope today, so tonight I go first.
if choice B
Sophia: Someone who knows every tunnel, then. You did brave-but-not-stupid today; tonight's just brave.
if choice C
Sophia: Someone who knows every tunnel, then. After your black run today, a rope down a hole is nothing.

@41
backdrop 10
Sophia: Anna's window is still lit, so not a word. Step where I step.

@42
player: Sophia, wait. There's a lamp down the path, coming up between the posts.

@43
Sophia: That's Martha, walking her posts like you said she would. So tonight, we don't keep to them.

# The red posts are left for the first time: the guardian of the path passes them by.
@44
backdrop 9
story: At the third red post you leave the path, for the first time. You crouch in the pines while her lamp goes by.

@45
backdrop 3
story: Near midnight, the moon lights every blue pole up the run. One set of fresh tracks already climbs ahead.

@46 close

@47 exit myroom_chapter_14
