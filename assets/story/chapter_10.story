# Chapter 10: after two in the morning on 3 January. The walk home up the red posts with
# Lily very drunk; a breeze carries the whistle; the grounds keeper comes down the path with
# her lamp, says nobody has been in the mine for years, and that tonight is his night;
# Lily bedded down on the couch; then a knock, and the visitor at the player's door.
# The visitor is the lead with the higher romance score, Chris on a tie. Everything before
# the choice must read as friendship or as more, and nobody mentions who kissed whom tonight.
chapter 10
title "  A Lamp on the Path"
music bgm_calm_night

@0
backdrop 16
story: Just after two, the Powder Keg's lights come up full, and the bartender holds the door open for the six of you.

@1
backdrop 9
story: Lily comes out into the cold between Chris and Adam, an arm round each of their necks, her feet mostly for decoration.

@2
Anna: She had four of the blue ones. I counted, because somebody had to.

@3
story: You go first with your phone's light, picking out the red posts one by one.

@4
story: Sophia keeps pace beside you, working through a paper boat of fries she talked out of the bartender at closing.

@5
Adam: Stay with me, Lil. Left foot, right foot, you're a natural.

@6
Lily: I love you ALL SO much. Even the posts, ESPECIALLY that one.

@7
Chris: Love you too, Lily. Twenty more posts, and you get a couch and a big glass of water.

# The whistle on a breeze, the night before the anniversary.
@8
sound sfx_whistle
story: Then a breeze comes down through the pines and brings three notes with it. The third breaks off in the middle.

@9
player: You all heard that, right? It stopped in exactly the same place again.

@10
Chris: Wind in the pines, that's all. Eyes on the posts, everybody, nice and steady.

# The grounds keeper walks the red posts on the nights around the anniversary.
# No line calls her by name: the player learns it later.
@11
music bgm_beautiful_mystery
story: Up ahead, a light is coming down the path towards you. It sways a little with every step.

@12
story: It's an oil lamp with a glass chimney. Behind it, in a long dark coat, is the old woman from the front desk.

@13
groundskeeper: You heard it too, then... I gave you that key myself, and told you to stay indoors.

@14
Anna: Says the person walking the woods at two in the morning.

@15
groundskeeper: On the nights around the anniversary, I walk the red posts. Somebody always goes looking.

@16
player: Looking for what? The boy?

@17
story: She lifts the lamp and looks at each of you in turn: Lily swaying on her feet, Sophia with a fry halfway to her mouth.

@18
groundskeeper: Not the boy. Every year somebody wants to see that shaft for themselves, and I'd sooner find them first.

@19
Chris: Not us, ma'am. One of us already got a closer look than anybody wants.

@20
story: Her lamp stops swinging. Slowly, its light comes round to you.

@21
player: That was me. I went through the snow off the blue run, into an old air shaft.

@22
story: She says nothing for a long moment. The flame hisses softly against its glass.

@23
player: Down there, along a tunnel, lanterns were burning on hooks. Who goes down into that mine?

# She believes it: the land is private and the main shaft boarded.
@24
groundskeeper: Nobody has been down there for years... The land is private, and the old shaft is boarded over.

@25
player: I know what I saw. Not one of those flames even flickered.

@26
story: She looks past you, up at the dark shoulder of the mountain, and holds the lamp a little tighter.

@27
groundskeeper: It's the third now... When dark comes again, it will be the night he went missing.

@28
story: She lowers the lamp until its light lies on the red post beside your boot.

@29
groundskeeper: Keep to the posts. And when dark comes... stay indoors, whatever you hear.

@30
story: Then she goes on down the path, and her light shrinks between the pines until it's gone.

@31
music bgm_calm_night
Anna: For the record, I'm not scared. I'd just like a door between me and the woods.

@32
backdrop 10
Adam: Cabin, sweet cabin! You made it, Lil, and you only used your legs twice.

@33
backdrop 11
story: Lily refuses the stairs, so the couch becomes her bed, with a blanket, a big glass of water and a bucket.

@34
Anna: Go to bed, all of you. I'll take the armchair and make sure she drinks that.

@35
story: Adam drags the other armchair up beside Anna's, without a word and without a single pun.

@36
Lily: Oh my God, lock the door, okay? Don't let the WHISTLE in!

@37
player: It's locked, Lily. If the whistle wants in, it'll have to knock.

@38
backdrop 12
story: Upstairs you click on the bedside light. Beyond the window, the ridge lies still under the moon.

@39
sound sfx_thud
story: You've just kicked off your boots when someone knocks at your door, twice, softly.

@40
player: Who is it? If you're the whistle, that was very polite.

# The visitor: Chris when temp_love is 0 (a tie included), Sophia when it is 1.
# Until the choice, every line reads as a friend checking in.
@41
if temp_love = 0
Chris: Just me, no ghost, with ice and one emergency marshmallow. How are you holding up?
if temp_love = 1
Sophia: It's me, you absolute goof, not a ghost! How are you feeling, really?

@42
if temp_love = 0
player: I'm okay, just a little sore from the fall. Your board came off worse than I did.
if temp_love = 1
player: I'm okay, just a little sore from the fall. Stop looking at me like I'm made of glass.

@43
if temp_love = 0
Chris: Well, if you need anything tonight, ice or cocoa or someone to talk to, I'm right down the hall.
if temp_love = 1
Sophia: Fine, but if anything hurts, anything at all, you come and get me. I don't care if it's four in the morning.

@44 choice
if temp_love = 0
story: Chris steps back to the door, one hand on the frame, and lingers there. What do you say?
option A: Stay with me tonight?
option B: Thanks. Knowing you're close helps.
if temp_love = 1
story: Sophia steps back to the door and hovers there, one hand on the handle. What do you say?
option A: Stay with me tonight?
option B: Thanks. Knowing you're close helps.

@45 reply
if choice A
player: Actually... would you stay? Here, tonight, with me.
if choice B
player: Thanks, really: knowing you're there helps more than you'd think. Good night.

@46
if temp_love = 0 and choice A
Chris: I'd like that a lot, honestly. You're sure, though?
if temp_love = 0 and choice B
Chris: Then get some sleep, okay? Doctor's orders, and the doctor makes a mean pancake.
if temp_love = 1 and choice A
Sophia: Try and stop me! But you're sure, babe, like really sure?
if temp_love = 1 and choice B
Sophia: Anytime, you goof. Now sleep, or I'm coming back to sing you a lullaby, and you've heard me sing.

@47
if temp_love = 0 and choice A
player: I'm sure. The dark's a lot smaller with you in it.
if temp_love = 0 and choice B
player: Deal. Our last full day's already started, and I want to be awake for all of it.
if temp_love = 1 and choice A
player: Really sure. I'd like the company, and there's nobody I'd rather have.
if temp_love = 1 and choice B
player: Please, not the singing! Look, I'm asleep already, snoring even.

# Lights out ends the scene; sleep pulls the player down towards the dream of the boy.
# The kiss in A is on the forehead or the cheek: true as friendship at a score of 0, or as more.
@48
if temp_love = 0 and choice A
story: Chris settles in beside you and kisses your forehead, and the lamp clicks off. You fall asleep still listening for three notes.
if temp_love = 0 and choice B
story: The door clicks shut behind Chris. You turn out the lamp and lie listening for three notes until sleep pulls you down.
if temp_love = 1 and choice A
story: Sophia slips in beside you, cold feet and all, and kisses your cheek as the lamp clicks off. You fall asleep still listening for three notes.
if temp_love = 1 and choice B
story: Sophia pads out in her fuzzy socks. You turn out the lamp and lie listening for three notes until sleep pulls you down.

@49 close

@50 exit myroom_chapter_11
