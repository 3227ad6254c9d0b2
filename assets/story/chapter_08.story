# Chapter 8: the player takes up the voice from deep under the cabin at once (the boards, the search on
# one bar, telling Sophia), then the evening pulls them along: the fire, the call home, Anna's
# worry on the red-post path, dinner at the lodge diner. The faceless comment on the picture
# of the hole brings it all back at the last beat.
# Sophia never remembers saying "Will you help me find them?": that stays unexplained.
chapter 8
title " Almost Forgotten"
music bgm_calm_night

# The voice reached the player awake, so it is not let go: the boards, the telling, and
# Sophia taking it seriously enough to kneel, listen and search. It came from far below
# the rooms downstairs, so they listen down through the floor, past the house, not at it. She has the chills in
# chapter 11 because of this.
@0
backdrop 12
story: Ear to the boards, you listen down, toward the old tunnels under the ridge. Only the pipes answer.

@1
player: Sophia, you just said the boy's words from my dream. Then he spoke, from somewhere deep under the cabin.

# The thread from the first night: the story the grounds keeper told, looked up on one bar.
@2
story: Sophia kneels and listens down with you, no joke. On one bar, her search for "lost boy, mine" just spins.

@3
Sophia: I didn't hear a thing, and I only said "gloves," I swear. How are you feeling, honestly?

@4 choice
player: How am I feeling? I'd like to know that myself.
option A: Rested. That nap fixed everything but my nerves.
option B: Sleepy. Half of me's still down in that dream.

@5 reply
if choice A
player: Rested, weirdly. Every bruise feels better, even if my nerves don't.
if choice B
player: Still sleepy. Half of me is down there with him, so I'm taking tonight easy.

# Sophia doesn't wave the voice away: she parks it, and pulls the player back to the others.
@6
if choice A
Sophia: Then whatever's down there can wait till we're back. They're planning tonight downstairs without us.
if choice B
Sophia: Then we go slow, and whatever's down there can wait. They're planning tonight downstairs without us.

# Rested or sleepy shows at the fire and on the walk down, until Anna's question.
@7
backdrop 11
if choice A
story: You take the stairs two at a time. By the fire, the other four share one giant blanket.
if choice B
story: You take the stairs slowly, yawning. By the fire, the other four share one giant blanket.

@8
Lily: You're up! I was so scared you'd sleep through the whole trip, so hug me, now.

@9
Lily: Tonight there's a bar by the lodge called the Powder Keg, and it has a DANCE FLOOR.

@10
player: A bar called the Powder Keg, right next to an old mine. Bold choice.

@11
Adam: Relax, champ. Worst case, we go out with a bang.

@12
if choice A
Chris: Diner at six, then we walk over. Two minutes on foot, and the cars get the night off.
if choice B
Chris: You look wiped, so here's coffee. Diner at six, then we walk over, no cars tonight.

@13
Anna: So much for "stay indoors." Red posts only, and nobody falls down any holes.

# The calls home: the promise of chapter 1, the call forgotten on the first night.
@14
Sophia: Also, your mom texted me, because somebody forgot to call. Call her before she adopts me.

@15
Lily: Your mom texts Sophia when you forget to call? I might cry, that's so cute.

# The post of the hole is public, and the player's aunt follows the account.
@16
story: You call home from the porch. Your aunt showed Mom the picture, so you call it "a little slip."

# The supper call, faint, far up. The player stops for it and says the hour aloud: the first
# time the dream's stopped clock and the whistle meet. Nobody explains it; Anna parks it.
@17
backdrop 9
if choice A
story: On the red posts in the dark, far up the mountain: a whistle. Three notes, the third broken off.
if choice B
story: Trailing down the posts, you hear it far up the mountain. Three notes, the third broken off.

@18
if choice A
Anna: {name}, you just stopped dead. What is it?
if choice B
Anna: {name}, you were slow before, and now you've stopped. What?

@19
player: It's ten to six, like the clock in my dream. Never mind, what's up?

@20
Anna: Dreams later. Lily laughs at Adam's puns now, and nobody laughs at Adam's puns.

@21
player: The "fall-owers" laugh, by the hole. Oh no.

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

# A flirt reads as Anna takes it: dry, pleased, and hiding it in her green scarf. The scarf
# pulled down an inch, "the face you're not making", is hers to call back at the goodbye.
@25
if choice A
Anna: Thanks. You're annoyingly good at this friend thing.
if choice B
Anna: Who knew you had a wicked streak? And no, I'm not smiling under this scarf.

@26
if choice A
player: Smile. I need proof you let somebody be nice to you for once.
if choice B
player: Pull it down, then. I want proof of the face you're not making.

@27
followers
if choice A
story: Under the lodge lamp, Anna rolls her eyes at the camera, then smiles anyway. You post it fast.
if choice B
story: Under the lodge lamp, Anna tugs her green scarf down an inch, almost not smiling. You post it fast.

@28
if choice A
Anna: For the record, this conversation never happened. Now walk, I can't feel my toes.
if choice B
Anna: For the record, none of that happened. Walk, before I start being nice back.

@29
backdrop 15
story: Just before six, you all pile into a diner booth under a string of paper snowflakes.

@30 choice
story: The server taps her pencil on her pad. What are you having?
option A: Chicken pasta, and all the garlic bread.
option B: Steak over rice. I've earned it today.
option C: The vegan garden salad. Somebody has to.

@31 reply
if choice A
player: Chicken pasta and all the garlic bread, please. It works on vampires, so why not ghosts?
if choice B
player: Steak over rice, please. Surviving a mine counts as cardio.
if choice C
player: The garden salad, please. My stomach's still somewhere down that shaft.

# Each order gets someone noticing something: Sophia reads the player, then the meal is
# remembered by a clue (the picture has spread), by Chris, or by the player's own nerves.
@32
if choice A
Sophia: Double cheeseburger, and half that bread. You only make ghost jokes when you're scared.
if choice B
Sophia: Double cheeseburger. You only order steak when you're pretending you're fine.
if choice C
Sophia: Double cheeseburger, and fries on your salad. You need something warm.

@33
Adam: Kids' menu, please. It comes with crayons, and I have a vision.

@34
Anna: The man who named the fireplace Kevin has a vision. Can't wait.

@35
Lily: Draw me on a unicorn, in a crown. After today, I deserve to be royalty.

@36
Chris: Burger, please. I'm off duty, so I'm trying very hard not to watch their grill.

# The meal remembered, each with its beat: a clue for A (the picture is all over the valley),
# Chris looking after the player for B, the player's nerves for C.
@37
if choice A
story: The server sets down your garlic bread and stares. "You're the one in that hole picture, aren't you?"
if choice B
story: Your steak is gone before Adam finishes one unicorn leg. Chris slides his fries over, saying nothing.
if choice C
story: Lily calls your salad "so brave" and steals a crouton. Under the table, your knee won't stop bouncing.

@38
story: Then Adam unveils his masterpiece: Lily crowned on a unicorn, and Sophia as one enormous mouth.

@39
followers
story: Everyone squeezes in behind the placemat, Sophia doing her enormous mouth. You post it.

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
story: For a whole hour you haven't thought about the voice, or ten to six. Then your phone buzzes.

@43
story: A faceless account comments on your picture of the hole: "You shouldn't have gone down there."

@44 close

@45 exit myroom_chapter_09
