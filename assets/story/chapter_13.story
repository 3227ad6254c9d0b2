# Chapter 13: the afternoon of 3 January to midnight, the last full day. A group selfie at the
# lodge diner; the tram up between Chris and Sophia, with the old man still at the rope far
# off; one last run; dinner; the last evening by the fire; packing in secret; the player and
# Sophia slip out, leave the red posts to get past Martha's lamp, and climb under a full moon.
# The others never learn of the plan: every line they speak reads as an ordinary last night.
chapter 13
title "  Under a Full Moon"
music bgm_possible

@0
backdrop 15
story: You and Sophia slide back into the diner booth with your secret, trying very hard to look like two people without one.

@1
player: Squeeze in, everybody: last full day, and I want proof we were all here.

@2
followers
story: Five faces crowd in around yours, Lily's cheek squashed against your ear, and you post the selfie on Glimmer.

@3
Lily: Wait, our LAST full day? Who approved that, I want to speak to a MANAGER!

@4
Anna: First trip I haven't counted the days. Don't quote me.

@5
Sophia: Then today has to be PERFECT, babe: one more run, a huge dinner and the fire!

@6
Chris: One more run works for me. I'll rent a board, since mine is retired with honors.

@7
Adam: Champ, this morning your bruises voted no slopes. They've been outvoted, five to one.

@8
backdrop 8
story: The tram swings out over the pines again, its heaters roaring, rented gear piled at your feet.

@9
story: You end up on the bench squeezed between Chris and Sophia, while Lily clings to the rail with her eyes shut.

# The one cold note on the mountain: seen from far off, and only by the player.
@10
story: Far off past the big rock, the old man, small and dark at this distance, is still at the rope, exactly where you left him.

# The lead with the higher romance score, Chris on a tie. A hand held must read as
# friendship or as more; the other lead, on the player's other side, says nothing.
@11
if temp_love = 0
story: Then Chris finds your hand on the bench and holds it, and when you look up, he's smiling at you.
if temp_love = 1
story: Then Sophia finds your hand on the bench and holds on tight, and when you look up, she's smiling at you.

@12
backdrop 13
story: At the top the sun already hangs low, and every ridge in the range is gold on one side and blue on the other.

@13
Adam: Last run of the trip, legends. Bunny slope, the regular run, or the black one, which is basically a cliff with a sign on it.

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

# Shared by all three runs from here on: no pitch, no speed, no gear.
@17
story: All the way down, the snow hisses gold under the low sun, and your shadow stretches ahead of you, long as a pine.

@18
story: At the bottom you look back. High on the peak, one small light is already lit.

@19
backdrop 15
Sophia: Double cheeseburger, please! Oh, and a big thermos of cocoa to go, for... cabin reasons.

@20
Chris: Cocoa reasons are the best reasons. Tonight it's the fire, the last of the marshmallows, and nobody goes anywhere.

@21
backdrop 11
story: Back at the cabin, Chris builds the fire up high, and the six of you pile onto the rug under every blanket in the house.

@22
Chris: So, about that spring boat. I priced it, and what we can actually afford is one canoe.

@23
Anna: Six people, one canoe. Adam swims.

@24
Adam: Joke's on you, I'm a world-class swimmer. Well, a world-class floater, but with real style.

@25
Lily: I don't care if it's a canoe or a bathtub, as long as it's all six of us. Oh my God, I'm crying AGAIN.

# The secret, kept in one look across the fire.
@26
story: Across the flames, Sophia catches your eye and taps her wrist, once, where a watch would be.

@27
story: The full moon clears the ridge, and tonight there isn't a breath of wind.

@28
Sophia: Wow, I'm SO sleepy all of a sudden! Isn't everybody super, super sleepy?

@29
story: It's twenty past nine. Anna looks at her a beat too long, then goes back to her cocoa.

@30
story: Adam and Lily head up first, still arguing over whether a canoe counts as a boat.

@31
Anna: Good trip. Best one I've had, hole included.

@32
Chris: Pancakes at eight, checkout at ten. Don't stay up too late, you two.

@33
story: The doors click shut upstairs, and the only sound left is the fire settling in the grate.

@34
player: Eleven o'clock, at my door. Wear everything you own.

# What the two carry into the mine in the next chapter.
@35
backdrop 12
story: On the quilt: rope from the woodshed, two headlamps, Sophia's thermos, spare gloves for two.

@36
story: You don't leave the others a note, not one word, and you hate it.

@37
Sophia: Psst, it's me, in three sweaters and two hats. Ready when you are.

@38
player: Down past the lodge, up the blue run, back down that hole. Said out loud, it sounds worse.

@39
player: I still want to know who lights those lanterns. My knees just haven't signed up yet.

@40
Sophia: Then I'll go first, and your knees can follow me. I've got you, babe, the whole way.

@41
backdrop 10
Sophia: Shh, Adam's snoring right through his window, so we're clear. Step where I step.

@42
player: Sophia, wait. There's a lamp down the path, coming up between the posts.

@43
Sophia: That's Martha, walking the posts. So tonight we don't keep to them: let's go.

# The red posts are left for the first time: the guardian of the path passes them by.
@44
backdrop 9
story: At the third red post you step off the path for the first time, and crouch in the pines while her lamp goes by.

@45
backdrop 3
story: It's nearly midnight, and the full moon lights the blue poles all the way up. Ahead, one set of fresh tracks already climbs toward the mine.

@46 close

@47 exit myroom_chapter_14
