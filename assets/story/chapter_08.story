# Chapter 8: waking from the dream, the page that won't load, the call home,
# Anna's worry on the red-post path, dinner at the lodge diner, and the first
# comment on the picture of the hole.
chapter 8
title " Almost Forgotten"
music bgm_calm_night

@0
backdrop 12
story: You wake for real this time, heart pounding, the late sun turning your quilt orange.

@1
player: Okay, okay. Bed, cabin, definitely not a mine shaft.

# The thread from the first night: the player meant to look the story up.
@2
story: You grab your phone to look up the boy who went missing, but on the cabin's one bar of signal the page just spins and spins.

@3
Sophia: Hey, you look like you've seen a ghost, babe. How are you feeling?

@4 choice
player: How do I feel? That's a really good question.
option A: Rested, actually. Ready for tonight!
option B: Still sleepy. I'll take it easy tonight.

@5 reply
if choice A
player: Weirdly good, actually. That nap fixed me, so bring on tonight.
if choice B
player: Still sleepy, honestly. I'm coming tonight, but I'm taking it easy.

@6
Sophia: Okay, up you get! The others are making plans downstairs without us, and that's basically illegal.

@7
backdrop 11
story: Downstairs the fire is crackling, and the other four are piled on the rug under one giant blanket.

@8
Lily: You're UP! Come here, hug, I'm sticky with marshmallow and I don't care!

@9
Lily: Okay, so, tonight. There's a bar by the lodge called the Powder Keg, and it has a DANCE FLOOR.

@10
player: I'm in. But somebody feed me first, or I'm useless on a dance floor.

@11
Adam: The Powder Keg? Oh, tonight's going to be a blast, champ.

@12
Chris: Dinner at the lodge diner at six, then we walk over. It's right next door, so nobody's driving.

@13
Anna: Fine. But we stick to the red posts, and nobody falls down any holes.

@14
Sophia: Yes! And babe, your mom texted ME, so call her before she sends a search party.

@15
Lily: You call your mom every day? Oh my God, that's the CUTEST thing I've ever heard.

# The promise from home: the player calls and leaves out the fall.
@16
story: You call home from the porch. Your dad asks if you've fallen over yet, and you tell him, very carefully, "Not really."

@17
backdrop 9
story: The six of you follow the red posts down in the dusk. Near the bottom, Anna catches your sleeve and lets the others go ahead.

@18
Anna: {name}. Hang back a second?

@19
player: Uh oh. That's your serious face.

@20
Anna: It's my only face. Lily laughs at Adam's puns now, and nobody laughs at Adam's puns.

@21
player: Wait. You think they're... a thing?

@22
Anna: They're my two closest friends. If they're a thing, where does that leave me?

@23 choice
story: She says it to the snow instead of to you. How do you answer her?
option A: Nothing's going on. You're not losing anyone.
option B: If we were dating, I'd only have eyes for you.

@24 reply
if choice A
player: Nothing's going on between them, Anna. And you're not losing anyone, I promise.
if choice B
player: Honestly? If the two of us were dating, I wouldn't have a thought to spare for anyone else.

@25
if choice A
Anna: Thanks. You're annoyingly good at this friend thing.
if choice B
Anna: Well, look who has a naughty side. I don't hate it.

# Shared by both answers: Anna puts her armour back on.
@26
player: Come here and smile. I need proof that you were nice to me for once.

@27
followers
story: Under the first lamp of the lodge grounds, Anna rolls her eyes at the camera and smiles anyway. You post it before she can object.

@28
Anna: For the record, this conversation never happened. Now walk, I can't feel my toes.

@29
backdrop 15
story: Just before six you all pile into a booth at the lodge diner, under a string of paper snowflakes.

@30 choice
story: The server taps a pencil against her pad. What are you having?
option A: The chicken pasta, please.
option B: Steak over rice. I've earned it.
option C: The garden salad, all vegan.

@31 reply
if choice A
player: The chicken pasta, please, with as much garlic bread as you're allowed to bring me.
if choice B
player: The steak over rice, please. After the day I've had, I've earned it.
if choice C
player: The garden salad, please, and could you make sure it's all vegan?

@32
Sophia: Double cheeseburger for me! And I'm stealing off your plate, so don't get attached.

@33
Adam: Kids' menu, please. It comes with crayons, and I have a vision.

@34
Anna: The guy who named the fireplace has a vision. Can't wait.

@35
Lily: Draw me with a CROWN! Oh my God, Adam, and a unicorn, please!

@36
Chris: I'll get a big plate of fries for the table. Somebody has to protect our dinners from Sophia.

@37
story: The food arrives, and for a while the only sounds are forks and the squeak of Adam's crayons.

@38
story: Then Adam unveils his masterpiece: Lily in a crown on a unicorn, and Sophia drawn as one enormous mouth.

@39
followers
story: Everyone squeezes in behind the placemat, Sophia doing her best enormous mouth, and you post the picture.

@40
Sophia: Babe, you're at {followers} followers! Last week you had zero, and I'm so proud I could cry.

@41
Anna: Just so everyone knows, the picture with me did better.

# The cold note: the first comment on the picture of the hole.
@42
story: In all the warmth and the noise, you very nearly forget the mine shaft. Then your phone buzzes.

@43
story: Someone has commented on your picture of the hole, from an account with no face and no followers: "You shouldn't have gone down there."

@44 close

@45 exit myroom_chapter_09
