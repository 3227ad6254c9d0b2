# Chapter 8: waking from the dream, the page that won't load, the call home,
# Anna's worry on the red-post path, dinner at the lodge diner, and the first
# comment on the picture of the hole.
chapter 8
title " Almost Forgotten"
music bgm_calm_night

@0
backdrop 12
story: You lie still in the late-afternoon sun. Sophia is half under your bed, humming, as if she never said a word.

@1
player: Breathe. I'm awake, this is a cabin, and floors don't talk.

# The thread from the first night: the player meant to look the story up.
@2
story: You try to look the boy up. On one bar, the page just spins, even pressed to the window.

@3
Sophia: Found them, under your bed! Babe, you look like you've seen a ghost, so how are you feeling?

@4 choice
player: How am I feeling? Give me a second to check I'm really awake.
option A: Rested and totally fine! Bring on tonight!
option B: Half of me's still in that dream. Easy night.

@5 reply
if choice A
player: Rested, totally fine, and starving. Whatever that was, it can't follow me out tonight.
if choice B
player: Half of me's still in that dream. I'll come tonight, but I'm taking it easy.

@6
Sophia: Up you get! They're planning tonight downstairs without us, and that's basically illegal.

@7
backdrop 11
story: Downstairs the fire is crackling, and the other four are piled on the rug under one giant blanket.

@8
Lily: You're UP! Come here, hug, I'm sticky with marshmallow and I don't care!

@9
Lily: So, tonight: there's a bar by the lodge called the Powder Keg, and it has a DANCE FLOOR.

@10
player: A bar called the Powder Keg, right next to an old mine. Bold choice.

@11
Adam: Relax, champ. Worst case, we go out with a bang.

@12
Chris: Diner at six, then we walk over. It's two minutes, and the cars get the night off.

@13
Anna: So much for "stay indoors." Red posts only, and nobody falls down any holes.

@14
Sophia: And babe, your mom texted ME, because SOMEBODY didn't call last night! Call her before she and my mom start a group chat.

@15
Lily: Your mom texts SOPHIA when you don't call? That's the CUTEST thing I've ever heard!

# The promise from home: the player calls and leaves out the fall.
@16
story: You call home from the porch. Your mom asks if you've fallen over yet, and you tell her, very carefully, "Not really."

@17
backdrop 9
story: Near the bottom of the red posts, in the dusk, Anna falls into step beside you, hands deep in her pockets.

@18
Anna: {name}. Hang back a second?

@19
player: Uh oh. That's your serious face.

@20
Anna: It's my only face. Lily laughs at Adam's puns now, and nobody laughs at Adam's puns.

@21
player: Wait, she laughed at "fall-owers." Oh no.

@22
Anna: They're my two closest friends. If they're a thing, I'm the one left over.

@23 choice
story: She says it to the snow instead of to you. How do you answer her?
option A: I don't think so. And you're not losing anyone.
option B: You'd never be left over. Not if we were together.

@24 reply
if choice A
player: I don't think anything's going on, Anna... and even if it is, you're not losing anyone.
if choice B
player: Left over? Anna, if we were together, I wouldn't have a thought to spare for anyone else.

@25
if choice A
Anna: Thanks. You're annoyingly good at this friend thing.
if choice B
Anna: Smooth, and who knew you had that in you? I'll pretend it didn't work on me.

# Shared by both answers: Anna puts her armor back on.
@26
player: Smile. I need proof you let somebody be nice to you for once.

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
option A: Chicken pasta, and all the garlic bread.
option B: Steak over rice. I fell into a mountain today.
option C: The vegan garden salad. Nobody look at me.

@31 reply
if choice A
player: The chicken pasta, please, with all the garlic bread. It works on vampires, so why not ghosts?
if choice B
player: The steak over rice, please. I fell into a mountain today, so I've earned it.
if choice C
player: The vegan garden salad, please. Nobody look at me: my bruises need vitamins.

@32
Sophia: Double cheeseburger for me! And whatever you ordered, I'm eating half of it.

@33
Adam: Kids' menu, please. It comes with crayons, and I have a vision.

@34
Anna: The guy who named the fireplace has a vision. Can't wait.

@35
Lily: Draw me with a CROWN! And a unicorn, Adam, and make it SPARKLE!

@36
Chris: Burger, please. Tonight somebody else cooks, and I'm off duty.

@37
story: The food arrives, and for a while the only sounds are forks, Adam's crayons and, once, the wind trying the door.

@38
story: Then Adam unveils his masterpiece: Lily in a crown on a unicorn, and Sophia drawn as one enormous mouth.

@39
followers
story: Everyone squeezes in behind the placemat, Sophia doing her best enormous mouth, and you post the picture.

@40
Sophia: Look at you, {followers} followers! Five days ago you had zero, and I made a monster!

@41
Anna: Just so everyone knows, the picture with me did better.

# The cold note: the first comment on the picture of the hole.
@42
story: Adam is taping the placemat to the window when your phone buzzes.

@43
story: Someone has commented on your picture of the hole, from an account with no face and no followers: "You shouldn't have gone down there."

@44 close

@45 exit myroom_chapter_09
