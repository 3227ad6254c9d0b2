# Chapter 13: the afternoon of 3 January to late at night, the last full day. A group selfie at the
# lodge diner, where the secret shows; the tram up, where the player traces tonight's climb and
# alone sees the old man still at the rope; one last run at sunset, where the friend beside the
# player brushes against the night ahead; straight back, a thermos on the way, and the call at
# ten to six at the cabin door; Chris's chili and the last evening by the fire, where Chris
# misses the woodshed rope and Sophia lies their way past it; packing, where the player reasons
# about who lights the lanterns and Sophia still suspects Martha; the two slip out, leave the
# red posts to get past Martha's lamp going up the mountain, and climb under a full moon. The
# others never learn of the plan, though Anna half guesses it.
chapter 13
title "  Under a Full Moon"
music bgm_possible

@0
backdrop 15
story: You and Sophia slide back into the booth, trying to look like two people without a secret.

@1
player: Squeeze in, everybody. Last full day, and I want all six of us in one picture.

# The selfie shows the secret, and Anna, who notices what people don't say, sees it.
@2
followers
story: Five faces crowd around yours. In the selfie you post on Glimmer, you and Sophia look guilty.

@3
Lily: Who approved our last full day? I want to speak to a MANAGER.

@4
Anna: Nice picture. You two look like you just robbed the diner.

@5
Sophia: Only of fries! One last run, a huge dinner by the fire, and today is perfect.

@6
Chris: One run, before the snow ices up at dusk. I'll rent a board, since mine retired with honors.

@7
Adam: Champ, this morning your bruises voted no slopes. They've been outvoted, five to one.

# On the tram the player reads tonight's way up from above, and Sophia counts the poles she
# calls out on the climb in the next chapter.
@8
backdrop 8
story: From the tram you trace tonight's way up, pole by blue pole, to the big rock by the hole.

@9
story: Squeezed between Chris and Sophia, you count the poles. Sophia's lips move, counting with you.

# The one cold note on the mountain: seen from far off, and only by the player. Nothing in
# how he stands gives away who he is; only that he is still there, bowed over the hole.
@10
story: By the rock a dark figure still stands at the rope, head bowed over the hole, as if listening.

# The lead holds the player's hand (Chris on a tie). A lead at 1 is a friend, so the hand is
# a friend's: one squeeze, let go, nothing that lingers. At 2 or more it is romance. The other
# sees it: a joke where their score is 1, a graceful look away where both are 2 or more and
# the other leads, and on a true tie a hand each, because the player is still torn. (Chris
# leads only where his score is at least Sophia's, so the last two versions never play; the
# checker asks for every case.)
@11
if temp_love = 0 and chris_love <= 1 and sophia_love <= 0
story: When the cable creaks over a tower, Chris squeezes your hand once. "Just the tower," he says.
if temp_love = 0 and chris_love <= 1 and sophia_love >= 1
story: When the cable creaks, Chris squeezes your hand and Sophia grabs the other. Nobody admits to being scared.
if temp_love = 0 and chris_love >= 2 and sophia_love <= 0
story: Chris finds your hand on the bench and keeps it. When you look up, he's already smiling.
if temp_love = 0 and chris_love >= 2 and sophia_love = 1
story: Chris takes your hand and keeps it. Sophia sees, and elbows you, delighted.
if temp_love = 0 and chris_love >= 3 and sophia_love = 2
story: Chris takes your hand and keeps it. Sophia sees, smiles at the snow, and lets it be.
if temp_love = 0 and chris_love >= 4 and sophia_love = 3
story: Chris takes your hand and keeps it. Sophia sees, smiles at the snow, and lets it be.
if temp_love = 0 and chris_love = 2 and sophia_love = 2
story: Chris takes one of your hands, Sophia the other. Nobody lets go, and nobody looks at anybody.
if temp_love = 0 and chris_love = 3 and sophia_love = 3
story: Chris takes one of your hands, Sophia the other. Nobody lets go, and nobody looks at anybody.
if temp_love = 0 and chris_love >= 4 and sophia_love >= 4
story: Chris takes one of your hands, Sophia the other. Nobody lets go, and nobody looks at anybody.
if temp_love = 0 and chris_love = 2 and sophia_love >= 3
story: Chris takes one of your hands, Sophia the other. Nobody lets go, and nobody looks at anybody.
if temp_love = 0 and chris_love = 3 and sophia_love >= 4
story: Chris takes one of your hands, Sophia the other. Nobody lets go, and nobody looks at anybody.
if temp_love = 1 and sophia_love <= 1
story: When the cable creaks, Sophia grabs your hand, like at scary movies, then lets go, laughing at herself.
if temp_love = 1 and sophia_love >= 2 and chris_love <= 0
story: Sophia finds your hand on the bench and holds on tight. When you look up, she's smiling at you.
if temp_love = 1 and sophia_love >= 2 and chris_love = 1
story: Sophia takes your hand and holds on tight. Chris notices, and raises one eyebrow at the view.
if temp_love = 1 and sophia_love >= 2 and chris_love >= 2
story: Sophia takes your hand and holds on tight. Chris sees, and suddenly needs to fix his bindings.

@12
backdrop 13
story: At the top the sun hangs low, and every ridge is gold on one side, blue on the other.

@13
Adam: Last run. Bunny slope, the regular, or the black, which is a cliff with a sign.

@14 choice
story: Three runs drop away below, and your legs still have a climb to do tonight. Which one?
option A: The beginners' slope. Slow and steady.
option B: The middle one. Brave, but not stupid.
option C: The expert run. Last day, go big!

@15 reply
if choice A
player: The beginners' slope for me. My bruises would like a nice, gentle afternoon.
if choice B
player: The middle one. Brave but not stupid, and I'd like to end this trip on top of the snow.
if choice C
player: The expert run. I'm bad at this anyway, so I might as well be bad at it fast.

# A friend who takes the same run answers: Lily and heights, Anna and black runs,
# Sophia and the black runs she has loved since she was small.
@16
if choice A
Lily: Oh, thank goodness, me too! It's the only run up here where the ground stays nice and close.
if choice B
Anna: Same. Brave I can do, but a black run is just stupid with a view.
if choice C
Sophia: Yes! Like when we were ten, except this time try to keep up!

# The run itself, with the friend who took it, and what that friend gives the night ahead:
# Lily's relief turns the lie sour, Anna's question is her half guess, Sophia calls it practice.
# The run is remembered at the cabin, while it is still the latest choice.
@17
if choice A
story: Lily holds your sleeve all the way down. At the bottom she laughs that the scary part is over.
if choice B
story: Anna matches you turn for turn. At the bottom she asks why you keep glancing at the blue run.
if choice C
story: Sophia drops off the lip first and you follow, mostly upright. "Warm-up," she whispers after.

# The companion is the one who sees the light, each in their own way. It burns where the hole
# is, by the big rock halfway down the blue run: the light below the peak of the cabin photo.
@18
if choice A
story: Then Lily stops laughing and points. By the big rock halfway down the blue run, a small light burns.
if choice B
story: Anna follows your eyes and goes still. By the big rock halfway down the blue run, a small light burns.
if choice C
story: Sophia's grin drops, and she points a pole. By the big rock halfway down the blue run, a light burns.

# Straight back from the last run: the diner is only passed through, for the thermos, and
# the huge dinner is Chris's chili at the cabin, after the call. Sunset, the run, the posts:
# the cabin door at ten to six.
@19
backdrop 15
Sophia: Just a thermos of cocoa to go, please, the biggest you have. It's for... cabin reasons.

@20
Chris: Good call. Chili at the cabin, then the fire, and on the coldest night yet nobody goes out.

# The call at ten to six, and this time somebody hears it with the player: the friend of the
# last run, who still stands beside them. The hour is the player's own to notice: the clock in
# the first dream stopped at it.
@21
backdrop 11
if choice A
story: At the cabin door the call drifts down, and Lily grabs your sleeve. Ten to six, like your dream's clock.
if choice B
story: At the cabin door the call drifts down. Anna checks her watch: ten to six, like your dream's clock.
if choice C
story: At the cabin door the call drifts down, and Sophia stops on the step. Ten to six, like your dream's clock.

# The near miss: the rope the two took for tonight is already missed.
@22
Chris: I went for wood, and the rope's gone from the woodshed. I wanted it to tie my board on the roof.

@23
Anna: Sophia just went quiet. Sophia never goes quiet.

@24
Adam: First a whistle, now a missing rope. Obviously the ghost took it, so change the subject.

@25
Lily: Yes, please change it! No ghosts, no ropes, no holes, just the six of us and a fire.

@26
story: Then Sophia finds her voice. She strung it up in your room, she says, to dry her socks.

@27
story: Chris shrugs and lets it go. Anna lets it go too, a second later than he does.

@28
Sophia: Wow, I'm so sleepy all of a sudden. Isn't everybody super, super sleepy?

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
Anna: I like you more than I let on. So dry those socks carefully, okay?

@32
Chris: Pancakes at eight, checkout at ten. It ices up overnight, so don't stay up late, you two.

# Where Chris leads (his route, or ahead of Sophia, or a true tie) the player keeps him out of it
# on purpose, and the note left unwritten three frames on is his. Where Sophia leads, he is a
# friend left asleep like the others.
@33
if chris_love <= 1
story: Doors click shut upstairs. Outside, the full moon clears the ridge without a breath of wind.
if chris_love >= 2 and temp_love = 1
story: Doors click shut upstairs. Outside, the full moon clears the ridge without a breath of wind.
if chris_love >= 2 and temp_love = 0
story: Doors click shut, and the full moon clears the ridge. If Chris knew, he'd stop you, so he can't know.

@34
player: That was close. Eleven o'clock, my door, and wear everything you own.

# What the two carry into the mine in the next chapter.
@35
backdrop 12
story: On the quilt lie the woodshed rope, two kitchen headlamps, Sophia's thermos and spare gloves.

@36
if chris_love <= 1
story: You leave the others no note, not one word, and you hate it.
if chris_love >= 2 and temp_love = 1
story: You leave the others no note, not one word, and you hate it.
if chris_love >= 2 and temp_love = 0
story: You don't leave the others a note, not even Chris, and that's the part you hate most.

# Sophia still backs the lamp lady: her alibi only proved she wasn't the man at the rope.
@37
Sophia: Three sweaters, two hats. My money's still on Martha: a key, a lamp, out every night.

# The player's own reasoning answers her: the lamps of the crew photograph, and who worked
# the mine. The father is not named, nor guessed at.
@38
player: Her lamp has a glass chimney. The ones down there hang in cages, like in the old crew photo.

@39
player: And she came after the mine shut. Whoever lights them worked down there once.

# She half gives way, and keeps her doubt: the player's reasoning is good, not proof. Martha
# stays a suspect until a lamp in the mine shows who carries it.
@40
Sophia: Unless she owns two lamps. Either way, whoever it is knows those tunnels, and we don't.

@41
backdrop 10
Sophia: Anna's window is still lit, so not a word. Step where I step.

@42
player: Sophia, wait. There's a lamp down the path, coming up between the posts.

# She walks the posts up toward the ridge, the way the whistle came from: the suspicion lives.
@43
Sophia: Martha, right on time, and heading up the mountain. So tonight we don't keep to the posts.

# The red posts are left for the first time: the guardian of the path passes them by.
@44
backdrop 9
story: At the third red post you step off the path and crouch. Her lamp goes by, on up toward the ridge.

@45
backdrop 3
story: The full moon lights every blue pole up the run. One set of fresh tracks already climbs ahead.

@46 close

@47 exit myroom_chapter_14
