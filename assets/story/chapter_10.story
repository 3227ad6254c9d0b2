# Chapter 10: after two in the morning on 3 January. The walk home up the red posts with
# Lily very drunk; a breeze brings the whistle down from high above the ridge, and as it stops
# the grounds keeper's lamp comes down the posts towards them. She says nobody has been in the
# mine for years. Anna and Lily suspect her; the player notes the whistle came from higher up
# than she was. Lily bedded down on the couch; then a knock, and the visitor at the door.
# The visitor is the lead (Chris on a tie). Their own score decides how they come: 2 or more
# is a romance that looks back at tonight, 1 or less a friend checking on a friend. Where the
# other lead has a score too, the visitor knows it and says so, gently.
chapter 10
title "  A Lamp on the Path"
music bgm_calm_night

@0
backdrop 16
story: Just after two, the Powder Keg's lights come up full, and the bartender holds the door.

@1
backdrop 9
story: Lily comes out into the cold between Chris and Adam, her feet mostly decoration.

@2
Anna: She had four of the blue ones. I counted, because somebody had to.

@3
story: You go first with your phone's light, picking out the red posts one by one.

@4
story: Sophia keeps pace beside you with a paper boat of fries she talked out of the bartender.

@5
Adam: Stay with me, Lil. Left foot, right foot, you're a natural.

@6
Lily: I love you all so much. Even the posts, especially that one.

@7
Chris: Ice under the snow here. Twenty more posts, Lily, then a couch and a glass of water.

# The whistle comes from the mountain above the ridge, hollow, as if from inside it: the man
# whistling in the workings before he digs, as he does most nights. Not the supper call, not
# the anniversary's. The lamp is on the posts below it. Both facts are on the page, so the
# player can clear her later; for now the light arriving on the stop points at her.
@8
sound sfx_whistle
story: From high above the ridge, hollow, as if from inside the mountain: three notes. The third breaks off.

@9
player: It stopped in the same place again. And look, a light up the path, the second it stopped.

@10
Chris: Everybody in close behind me. Whoever that is, they're coming down from where that whistle was.

# The grounds keeper walks the red posts on the nights around the anniversary.
# No line calls her by name: the player learns it later.
@11
music bgm_beautiful_mystery
story: The light comes down the red posts from the ridge, swaying a little with every step.

@12
story: It's the old woman from the front desk, in a long dark coat, with a glass-chimneyed oil lamp.

@13
groundskeeper: You heard it too, then... I gave you that key myself, and told you to stay indoors.

@14
Anna: Says the person walking the woods at two in the morning.

@15
groundskeeper: On the nights around the anniversary, I walk the red posts. Somebody always goes looking.

@16
player: Looking for what? The boy?

@17
story: She lifts the lamp to each face in turn, Lily swaying, Sophia with a fry halfway to her mouth.

@18
groundskeeper: Not the boy. Every year somebody wants to see that shaft, and I'd sooner find them first.

@19
Chris: Not us, ma'am. One of us already got a closer look than anybody wants.

@20
story: Her lamp stops swinging. Slowly, its light comes round to you.

@21
player: That was me, yesterday morning. Chris, Sophia and Adam pulled me out of an old air shaft on the blue run.

@22
story: She knows already: half the lodge saw the patrol's sled come down. The flame hisses on its glass.

@23
player: Down a tunnel there were old miners' lamps burning, in wire cages. Who goes down into that mine?

# She believes it: the land is private and the main shaft boarded.
@24
groundskeeper: Nobody has been down there for years... The land is private, and the old shaft is boarded over.

# The caged lamps were said once, at frame 23, in sight of her glass chimney; here the new
# thing is that burning lamps need a hand to fill them.
@25
player: Then who filled them? A lamp doesn't burn for years with nobody to tend it.

@26
story: She looks past you, up at the dark mountain, and holds the lamp a little tighter.

@27
groundskeeper: It's the third now... When dark comes again, it will be the night he went missing.

@28
story: She lowers the lamp until its light lies on the red post beside your boot.

@29
groundskeeper: Keep to the posts. And when dark comes... stay indoors, whatever you hear.

@30
story: Then she goes on down towards the lodge. Her light shrinks between the pines until it's gone.

# The first suspicion of her, and the player's answer to it at frame 37.
@31
music bgm_calm_night
Anna: She was right there when it stopped. And she has a key to our cabin.

@32
backdrop 10
Adam: Cabin, sweet cabin! You made it, Lil, and you only used your legs twice.

@33
backdrop 11
story: Lily refuses the stairs, so the couch becomes her bed, with a blanket, water and a bucket.

# A player who flirted with Anna gets a word of her own at the armchair, then the look.
@34
if anna_love <= 0
Anna: Go to bed, all of you. I'll take the armchair and make sure she drinks that.
if anna_love >= 1
Anna: Go to bed, all of you, I've got the armchair. And you: no falling down anything before breakfast.

# A player who flirted with Anna on the path gets her look, and nothing said.
@35
if anna_love <= 0
story: Adam drags the other armchair up beside Anna's, without a word and without a single pun.
if anna_love >= 1
story: Adam drags the other armchair beside Anna's. Over his head, Anna's eyes find yours, and stay.

@36
Lily: Lock the door, okay? I bet she makes that whistle herself, and she has a KEY.

@37
player: Door's locked. And the whistle came from way above the ridge, Lily, higher up than she was.

@38
backdrop 12
story: Upstairs, you click on the bedside light. Outside, the ridge lies still under the moon.

@39
sound sfx_thud
story: You've just kicked off your boots when someone knocks at your door, twice, softly.

@40
player: Who is it? If you're the whistle, that was very polite.

# The visitor: Chris when temp_love is 0 (a tie included), Sophia when it is 1.
# A lead at 1 or less comes as a friend; at 2 or more, as more than one. The lines answer the
# scores only, never the dance, which may have been with the other lead.
@41
if temp_love = 0 and chris_love <= 1
Chris: Just me, no ghost, with ice and one emergency marshmallow. How are you holding up?
if temp_love = 0 and chris_love >= 2
Chris: Just me, with ice. I couldn't sleep till I'd seen you were okay.
if temp_love = 1 and sophia_love <= 1
Sophia: It's me, you absolute goof, not a ghost! How are you feeling, really?
if temp_love = 1 and sophia_love >= 2
Sophia: It's me, not a ghost. I kept thinking about you, so I came to check.

@42
if temp_love = 0 and chris_love <= 1
player: I'm okay, just a little sore from the fall. Your board came off worse than I did.
if temp_love = 0 and chris_love >= 2
player: Only a little sore from the fall. Better, now you're here.
if temp_love = 1 and sophia_love <= 1
player: I'm okay, just a little sore. Stop looking at me like I'm made of glass.
if temp_love = 1 and sophia_love >= 2
player: Only a little sore from the fall. And I was hoping it would be you.

# The other lead: a single point of theirs earns at most a joke; only where both scores are
# 2 or more does the visitor know, and say so.
@43
if temp_love = 0 and chris_love <= 1 and sophia_love <= 0
Chris: If you need anything, ice or cocoa or someone to talk to, I'm right down the hall.
if temp_love = 0 and chris_love <= 1 and sophia_love >= 1
Chris: I'm right down the hall, and Sophia's across it. You're the best-guarded room up here.
if temp_love = 0 and chris_love >= 2 and sophia_love <= 0
Chris: If you need anything, ice, cocoa, or just me, I'm right down the hall.
if temp_love = 0 and chris_love >= 2 and sophia_love = 1
Chris: If you need anything, ice, cocoa, or just me, I'm down the hall. Sophia's across it, so you're covered.
if temp_love = 0 and chris_love >= 3 and sophia_love = 2
Chris: I know it isn't only me who cares. But I'm glad it's me at your door.
if temp_love = 0 and chris_love = 2 and sophia_love >= 2
Chris: I know it isn't only me, it's Sophia too. I'm not asking you to choose tonight.
if temp_love = 0 and chris_love >= 3 and sophia_love >= 3
Chris: I know it isn't only me, it's Sophia too. I'm not asking you to choose tonight.
if temp_love = 1 and sophia_love <= 1
Sophia: If anything hurts, you come get me. I don't care if it's four in the morning.
if temp_love = 1 and sophia_love >= 2 and chris_love <= 1
Sophia: If anything hurts, you come get me. Four in the morning, five, I don't care.
if temp_love = 1 and sophia_love >= 2 and chris_love >= 2
Sophia: I know Chris cares about you too. But I'm the one who couldn't stay away.

# Where both scores are 2 or more the visitor is the one ahead (Chris or Sophia) or, on a
# true tie, Chris: the one ahead speaks as the one chosen, a tie as the one still waiting.
# Option A raises the lead's score, so "stay" is always a step towards romance. From a
# friend it is a first, shy step; a player who wants a friend's good night says B.
@44 choice
if temp_love = 0 and chris_love <= 1
story: Chris waits by the door, one eye on the dark window. What do you say?
option A: Stay? Maybe not just as a friend.
option B: Thanks. Knowing you're down the hall helps.
if temp_love = 0 and chris_love >= 2
story: Chris steps back to the door, one hand on the frame, and lingers there. What do you say?
option A: Stay with me tonight?
option B: Thanks. Knowing you're close helps.
if temp_love = 1 and sophia_love <= 1
story: Sophia hovers at the door, one hand on the handle, eyeing the dark window. What do you say?
option A: Stay? Maybe not just as a friend.
option B: Thanks. Knowing you're across the hall helps.
if temp_love = 1 and sophia_love >= 2
story: Sophia hovers at the door, one hand on the handle, and doesn't turn it. What do you say?
option A: Stay with me tonight?
option B: Thanks. Knowing you're close helps.

# From here option A has already raised the lead's score by 1: after A, a friend who was
# asked is 2 or less and a romance 3 or more; after B the scores stand as they were.
@45 reply
if choice A and temp_love = 0 and chris_love <= 2
player: Would you stay? And maybe not only as a friend.
if choice A and temp_love = 0 and chris_love >= 3
player: Actually... would you stay? Here, tonight, with me.
if choice A and temp_love = 1 and sophia_love <= 2
player: Would you stay? And maybe not only as a friend.
if choice A and temp_love = 1 and sophia_love >= 3
player: Actually... would you stay? Here, tonight, with me.
if choice B and temp_love = 0 and chris_love <= 1
player: Thanks. Knowing you're right down the hall really helps.
if choice B and temp_love = 0 and chris_love >= 2
player: Thanks, really. Knowing you're close helps more than you'd think.
if choice B and temp_love = 1 and sophia_love <= 1
player: Thanks. Knowing you're right across the hall really helps.
if choice B and temp_love = 1 and sophia_love >= 2
player: Thanks, really. Knowing you're close helps more than you'd think.

@46
if temp_love = 0 and choice A and chris_love <= 2
Chris: I was hoping you'd ask. Yeah, I'd like that.
if temp_love = 0 and choice A and chris_love >= 3 and sophia_love <= 1
Chris: I'd like that a lot, honestly. You're sure, though?
if temp_love = 0 and choice A and chris_love >= 4 and sophia_love = 2
Chris: I'd like that. You're sure, though, with Sophia across the hall?
if temp_love = 0 and choice A and chris_love = 3 and sophia_love >= 2
Chris: I'd like that. You're sure, though, with everything still tangled?
if temp_love = 0 and choice A and chris_love >= 4 and sophia_love >= 3
Chris: I'd like that. You're sure, though, with everything still tangled?
if temp_love = 0 and choice B and chris_love <= 1
Chris: Then get some sleep. Doctor's orders, and the doctor makes a mean pancake.
if temp_love = 0 and choice B and chris_love >= 2
Chris: Good night, then. For the record, I'd have stayed.
if temp_love = 1 and choice A and sophia_love <= 2
Sophia: Oh, yes, scoot over. I've never been nervous about a sleepover before.
if temp_love = 1 and choice A and sophia_love >= 3 and chris_love <= 1
Sophia: Try and stop me! But you're really sure?
if temp_love = 1 and choice A and sophia_love >= 3 and chris_love >= 2
Sophia: Yes. You're sure, though, with Chris just down the hall?
if temp_love = 1 and choice B and sophia_love <= 1
Sophia: Anytime. Now sleep, or I'm coming back to sing you a lullaby.
if temp_love = 1 and choice B and sophia_love >= 2
Sophia: Good night, then. Just so you know, I'll be lying awake thinking about you.

@47
if temp_love = 0 and choice A and chris_love <= 2
player: Me too. I don't know what this is yet, only that I don't want you to go.
if temp_love = 0 and choice A and chris_love >= 3 and sophia_love <= 1
player: I'm sure. The dark's a lot smaller with you in it.
if temp_love = 0 and choice A and chris_love >= 4 and sophia_love = 2
player: I'm sure. It was you I hoped would knock.
if temp_love = 0 and choice A and chris_love = 3 and sophia_love >= 2
player: Sure about tonight. The rest I'm still working out, and I won't pretend otherwise.
if temp_love = 0 and choice A and chris_love >= 4 and sophia_love >= 3
player: Sure about tonight. The rest I'm still working out, and I won't pretend otherwise.
if temp_love = 0 and choice B and chris_love <= 1
player: Deal. Our last full day's already started, and I want to be awake for it.
if temp_love = 0 and choice B and chris_love >= 2
player: I know. Go, before I ask you back.
if temp_love = 1 and choice A and sophia_love <= 2
player: Me neither. Take the good pillow, and we can be nervous together.
if temp_love = 1 and choice A and sophia_love >= 3 and chris_love <= 1
player: Really sure. There's nobody I'd rather have here tonight.
if temp_love = 1 and choice A and sophia_love >= 3 and chris_love >= 2
player: I'm sure. You're the one I want here, Sophia.
if temp_love = 1 and choice B and sophia_love <= 1
player: Please, not the singing! Look, I'm asleep already, snoring even.
if temp_love = 1 and choice B and sophia_love >= 2
player: Go, before I change my mind. Tomorrow's our last full day.

# Lights out ends the scene; sleep pulls the player down towards the dream of the boy.
@48
if temp_love = 0 and choice A and chris_love <= 2
story: Chris lies on top of the quilt, and his hand finds yours. "Gone before Lily wakes," he whispers.
if temp_love = 0 and choice A and chris_love >= 3
story: Chris kisses you as the lamp clicks off. "Gone before Lily wakes," he whispers, "with pancakes."
if temp_love = 0 and choice B
story: The door clicks shut behind Chris. You turn out the lamp and listen to the ridge.
if temp_love = 1 and choice A and sophia_love <= 2
story: Sophia steals the good pillow, then finds your hand under the quilt. "Gone by sunrise," she whispers.
if temp_love = 1 and choice A and sophia_love >= 3
story: Sophia kisses you goodnight, cold feet first, and the lamp clicks off. She'll be gone by sunrise.
if temp_love = 1 and choice B
story: Sophia pads out in her fuzzy socks. You turn out the lamp and listen to the ridge.

@49 close

@50 exit myroom_chapter_11
