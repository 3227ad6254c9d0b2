# Chapter 8: the player takes up the voice under the floor at once (the boards, the search on
# one bar, telling Sophia), then the evening pulls them along: the fire, the call home, Anna's
# worry on the red-post path, dinner at the lodge diner. The faceless comment on the picture
# of the hole brings it all back at the last beat.
# Sophia never remembers saying "Will you help me find them?": that stays unexplained.
chapter 8
title " Almost Forgotten"
music bgm_calm_night

@0
backdrop 12
story: You throw back the rug and press an ear to the bare boards. Only the pipes answer, ticking as they cool.

@1
player: Sophia, you just said the boy's words from my dream. Then he spoke, right under this floor.

# The thread from the first night: the player meant to look the story up.
@2
story: Sophia kneels and listens with you: nothing. On one bar, your search for a lost boy just spins.

@3
Sophia: I don't remember saying that, babe, only "gloves." How are you feeling, honestly?

@4 choice
player: How am I feeling? I'd like to know that myself.
option A: Rested. That nap fixed everything but my nerves.
option B: Sleepy. Half of me's still down in that dream.

@5 reply
if choice A
player: Rested, weirdly. Every bruise feels better, even if my nerves don't.
if choice B
player: Still sleepy. Half of me is down in that dream, so I'm taking tonight easy.

@6
if choice A
Sophia: Then up you get! They're planning tonight downstairs without us, which is basically a crime.
if choice B
Sophia: Then we go slow. But they're planning tonight downstairs without us, and I won't allow it.

# Rested or sleepy shows at the fire and on the walk down, until Anna's question.
@7
backdrop 11
if choice A
story: You take the stairs two at a time. By the fire, the other four are piled under one giant blanket.
if choice B
story: You take the stairs slowly, yawning. By the fire, the other four are piled under one giant blanket.

@8
Lily: You're up! I was so scared you'd sleep through the whole trip, so hug me, now.

@9
Lily: So, tonight: there's a bar by the lodge called the Powder Keg. It has a DANCE FLOOR.

@10
player: A bar called the Powder Keg, right next to an old mine. Bold choice.

@11
Adam: Relax, champ. Worst case, we go out with a bang.

@12
if choice A
Chris: Diner at six, then we walk over. Two minutes on foot, and the cars get the night off.
if choice B
Chris: Here, coffee: you look wiped. Diner at six, then we walk over, and the cars get the night off.

@13
Anna: So much for "stay indoors." Red posts only, and nobody falls down any holes.

# The calls home: the promise of chapter 1, the call forgotten on the first night.
@14
Sophia: Also, your mom texted me last night, because somebody forgot to call. Call her before she adopts me.

@15
Lily: Your mom texts Sophia when you forget to call? I might cry, that's so cute.

# The post of the hole is public, and the player's aunt follows the account.
@16
story: You call home from the porch. Your aunt showed your mom the picture, so you swear it was "a little slip."

@17
backdrop 9
if choice A
story: You stride ahead down the red posts in the dusk. Near the bottom, Anna catches up, hands deep in her pockets.
if choice B
story: You trail behind down the red posts, yawning in the dusk. Near the bottom, Anna drops back to walk with you.

@18
if choice A
Anna: {name}. Slow down a second?
if choice B
Anna: {name}. Since you're already slow, can I have a word?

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
option B: You'd never be left over. Not if you were with me.

@24 reply
if choice A
player: I don't think anything's going on, Anna. And even if it is, you're not losing anyone.
if choice B
player: You, left over? If we were together, I wouldn't have a thought to spare for anyone else.

# A flirt reads as Anna takes it: dry, pleased, and hiding it.
@25
if choice A
Anna: Thanks. You're annoyingly good at this friend thing.
if choice B
Anna: Who knew you had a wicked streak? I'm not smiling, it's the cold.

@26
if choice A
player: Smile. I need proof you let somebody be nice to you for once.
if choice B
player: Smile, then. I want proof of the face you're not making.

@27
followers
if choice A
story: Under the first lodge lamp, Anna rolls her eyes at the camera, then smiles anyway. You post it fast.
if choice B
story: Under the first lodge lamp, Anna stands a little closer than she needs to. You post it before she objects.

@28
if choice A
Anna: For the record, this conversation never happened. Now walk, I can't feel my toes.
if choice B
Anna: For the record, none of that happened. Walk, before I start being nice back.

@29
backdrop 15
story: Just before six you all pile into a booth at the lodge diner, under a string of paper snowflakes.

@30 choice
story: The server taps her pencil on her pad. What are you having?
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

# Sophia steals from whatever was ordered.
@32
if choice A
Sophia: Double cheeseburger for me! And I'm stealing your garlic bread, that's just a fact.
if choice B
Sophia: Double cheeseburger for me! And one bite of that steak, babe, for emotional support.
if choice C
Sophia: Double cheeseburger for me, plus fries for your salad. Don't worry, I'll eat them.

@33
Adam: Kids' menu, please. It comes with crayons, and I have a vision.

@34
Anna: The guy who named the fireplace has a vision. Can't wait.

@35
Lily: Draw me with a CROWN! On a unicorn, Adam, and make it sparkle!

@36
Chris: Burger, please. Tonight somebody else cooks, and I'm off duty.

# The meal remembered, and the wind at the door as the one cold note of dinner.
@37
if choice A
story: Your garlic bread lasts four minutes, most of them Sophia's. Once, the wind tries the door.
if choice B
story: Your steak is gone before Adam finishes one unicorn leg. Once, the wind tries the door.
if choice C
story: Sophia eats your fries while Lily calls your salad "so brave." Once, the wind tries the door.

@38
story: Then Adam unveils his masterpiece: Lily crowned on a unicorn, and Sophia as one enormous mouth.

@39
followers
story: Everyone squeezes in behind the placemat, Sophia doing her enormous mouth. You post the picture.

@40
Sophia: Look at you, {followers} followers! Five days ago you had zero, and I made a monster.

# Follower gains are random: Anna's line makes no claim about which picture did better.
@41
if anna_love = 0
Anna: For the record, I smiled on purpose in the other picture. Don't get used to it.
if anna_love >= 1
Anna: I liked the other picture better. No reason.

# The cold note: the first comment on the picture of the hole.
@42
story: For a whole hour you haven't once thought about the floor. Then your phone buzzes.

@43
story: A comment on your picture of the hole, from an account with no face: "You shouldn't have gone down there."

@44 close

@45 exit myroom_chapter_09
