# Chapter 13: the afternoon of 3 January to late at night, the last full day. A group selfie at the
# lodge diner, where the secret shows; the tram up, where the player traces tonight's climb and
# alone sees the old man still at the rope; one last run, where the friend beside the player
# brushes against the night ahead; dinner; the last evening by the fire, where Chris misses the
# woodshed rope and Sophia lies their way past it; packing, where the player works out who
# lights the lanterns; the player and Sophia slip out, leave the red posts to get past Martha's
# lamp, and climb under a full moon. The others never learn of the plan, though Anna half
# guesses it.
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
Sophia: Only of fries! Now one last run, a huge dinner, the fire, and today is perfect.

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
# a friend's; at 2 or more it is romance. The other lead sees it: a joke where their score is
# 1 (a look held a beat, true after a kiss or only a dance; on a tie, all three scared
# together), a hurt look only where both are 2 or more.
@11
if temp_love = 0 and chris_love <= 1 and sophia_love <= 0
story: When the cable creaks over a tower, Chris squeezes your hand, and doesn't let go right away.
if temp_love = 0 and chris_love <= 1 and sophia_love >= 1
story: When the cable creaks, Chris squeezes your hand and Sophia grabs the other. Nobody admits to being scared.
if temp_love = 0 and chris_love >= 2 and sophia_love <= 0
story: Chris finds your hand on the bench and keeps it. When you look up, he's already smiling.
if temp_love = 0 and chris_love >= 2 and sophia_love = 1
story: Chris takes your hand and keeps it. Sophia sees, and looks at you a beat before she smiles.
if temp_love = 0 and chris_love >= 2 and sophia_love >= 2
story: Chris takes your hand and keeps it. On your other side, Sophia sees and looks hard at the snow.
if temp_love = 1 and sophia_love <= 1
story: When the cable creaks, Sophia grabs your hand, like at scary movies. She holds on after it stops.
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

@19
backdrop 15
Sophia: Double cheeseburger, please! Oh, and a big thermos of cocoa to go, for... cabin reasons.

@20
Chris: Cocoa's smart. It'll be the coldest night yet, so it's the fire, and nobody goes anywhere.

@21
backdrop 11
if choice A
story: Back at the cabin at ten to six, the call comes faintly down the mountain. Chris goes out for wood.
if choice B
story: Back at the cabin, legs dead, the call comes faintly at ten to six. Chris goes out for wood.
if choice C
story: Back at the cabin, legs shaking from the black run, the call comes at ten to six. Chris goes for wood.

# The near miss: the rope the two took for tonight is already missed.
@22
Chris: The rope's gone from the woodshed. I wanted it to tie my old board onto the roof tomorrow.

@23
Anna: Sophia just went quiet. Sophia never goes quiet.

@24
Adam: Obviously the ghost took it. Change the subject before he comes back for the marshmallows.

@25
Lily: Yes, please change it! No ghosts, no ropes, no holes, just the six of us and a fire.

# The lie is Sophia's; the player only lets it stand. Anna's "sock line" later quotes it.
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

# On Chris's route the player keeps him out of it on purpose, and the note left unwritten
# three frames on is his.
@33
if chris_love <= 1
story: Doors click shut upstairs. Outside, the full moon clears the ridge without a breath of wind.
if chris_love >= 2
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
if chris_love >= 2
story: You don't leave the others a note, not even Chris, and that's the part you hate most.

# Sophia still backs the lamp lady: her alibi only proved she wasn't the man at the rope.
@37
Sophia: Three sweaters, two hats, ready. I half wish it were Martha, since a lamp I could handle.

# The player's own reasoning answers her: the lamps of the crew photograph, and who worked
# the mine. The father is not named, nor guessed at.
@38
player: Her lamp has a glass chimney. The ones down there hang in cages, like in the old crew photo.

@39
player: And she came after the mine shut. Whoever lights them worked down there once.

# She gives way, and sees what it means for tonight.
@40
Sophia: Fine, not Martha. So whoever it is knows every tunnel down there, and we don't.

@41
backdrop 10
Sophia: Anna's window is still lit, so not a word. Step where I step.

@42
player: Sophia, wait. There's a lamp down the path, coming up between the posts.

@43
Sophia: That's Martha, walking her posts like she told you she would. So tonight we don't keep to them.

# The red posts are left for the first time: the guardian of the path passes them by.
@44
backdrop 9
story: At the third red post you step off the path, your first time. You crouch as her lamp goes by.

@45
backdrop 3
story: The full moon lights every blue pole up the run. One set of fresh tracks already climbs ahead.

@46 close

@47 exit myroom_chapter_14
