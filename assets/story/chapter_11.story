# Chapter 11: the second dream, where the boy says he is trapped; breakfast at the cabin;
# drinks and a photo with Sophia at the lodge diner; the tram up, and both dreams told;
# the new rope at the hole, and the old man who says the comment's words to their faces.
# The night before ended with the visitor staying or saying good night, and the scores
# cannot tell which: the morning looks back at the route (friends, Sophia, Chris, both)
# in words that hold either way, so a romance reads as one relationship going on.
# The boy's lines (0 to 2, 4 to 6) are his own words, unquoted, with no narration around them.
# He does not know where he is: he gives what he felt (his dad's lamp and its hot oil, boards
# creaking, a crack, dirt falling, the cold), and the player draws the mine from it aloud on
# the tram (43). That the ground came down is the player's reading, made in the chase.
chapter 11
title " Private Land"
music bgm_beautiful_mystery

@0
backdrop 14
story: Hello, {name}.

@1
story: It's me again. I'm awful sorry to bother you, but I still can't find my mom and dad.

@2
story: Will you help me, please? You're the only one who ever hears me.

@3
player: I'll help you, I promise. Just tell me where you are.

@4
story: I had Dad's lamp, and it smelled of hot oil. I went farther than I was allowed, and the boards creaked.

@5
story: Then a crack, and the dirt kept falling on my back. It's so cold, and I'm trapped.

@6
story: When Dad whistles me home, I always whistle the last note back. I've whistled and whistled, but nobody comes.

# Waking. Last night's visitor was Chris wherever chris_love >= sophia_love, Sophia otherwise,
# and the stay kept that order, so the same test names them here. A visitor still at 1 or less
# came as a friend and said good night (the marshmallow, "come get me"); at 2 or more they may
# have stayed or not, so the morning remembers only the knock and the face at the door.
# Both at 2 or more: the one ahead was the visitor, and the morning leans to them; a true tie
# is Chris's knock and a good night, which settled nothing.
# The scores only run to 4, so the torn cases are written out value by value.
@7
music bgm_possible
backdrop 12
if sophia_love = 0 and chris_love <= 1
story: You wake, heart hammering. Chris's emergency marshmallow still sits on the nightstand.
if sophia_love = 1 and chris_love = 1
story: You wake, heart hammering. Chris's emergency marshmallow still sits on the nightstand.
if sophia_love = 1 and chris_love = 0
story: You wake, heart hammering. You nearly go and get Sophia, like she made you promise.
if sophia_love >= 2 and chris_love <= 1
story: You wake, heart hammering. Then last night comes back: Sophia's soft knock, and the lamp going out.
if sophia_love <= 1 and chris_love >= 2
story: You wake, heart hammering. Then last night comes back: Chris's soft knock, and the lamp going out.
if sophia_love = 2 and chris_love = 2
story: You wake, heart hammering. Last night comes back, Chris's knock, and all it didn't settle.
if sophia_love = 2 and chris_love >= 3
story: You wake, heart hammering. Then you remember Chris's knock, and how glad you were it was him.
if sophia_love = 3 and chris_love = 3
story: You wake, heart hammering. Last night comes back, Chris's knock, and all it didn't settle.
if sophia_love = 3 and chris_love >= 4
story: You wake, heart hammering. Then you remember Chris's knock, and how glad you were it was him.
if sophia_love >= 4 and chris_love >= 4
story: You wake, heart hammering. Last night comes back, Chris's knock, and all it didn't settle.
if sophia_love = 3 and chris_love = 2
story: You wake, heart hammering. Then you remember Sophia's knock, and how glad you were it was her.
if sophia_love >= 4 and chris_love = 2
story: You wake, heart hammering. Then you remember Sophia's knock, and how glad you were it was her.
if sophia_love >= 4 and chris_love = 3
story: You wake, heart hammering. Then you remember Sophia's knock, and how glad you were it was her.

@8
story: Last time he was lost. This time he said trapped, and the word won't let go.

@9
story: Your lips are dry and cracked, as if you had spent the whole night whistling.

# Where the other's score is only 1, the triangle is a look; where it is 2 or more, it is felt.
@10
backdrop 11
if sophia_love <= 1 and chris_love <= 1
story: Downstairs, Chris is at the stove in his flowery apron, singing to the eggs.
if sophia_love >= 2 and chris_love = 0
story: Downstairs, Sophia has saved you the chair beside hers, and she pats it twice.
if sophia_love >= 2 and chris_love = 1
story: Downstairs, Sophia pats the chair beside hers. Chris raises an eyebrow at the eggs.
if sophia_love = 0 and chris_love >= 2
story: Downstairs, Chris looks up from the stove in his flowery apron, and the smile is just for you.
if sophia_love = 1 and chris_love >= 2
story: Downstairs, Chris looks up from the stove and smiles. Sophia sees it, and wiggles her eyebrows at you.
if sophia_love = 2 and chris_love = 2
story: Downstairs, Chris at the stove and Sophia at the table both look up. Then both look away.
if sophia_love = 3 and chris_love = 3
story: Downstairs, Chris at the stove and Sophia at the table both look up. Then both look away.
if sophia_love >= 4 and chris_love >= 4
story: Downstairs, Chris at the stove and Sophia at the table both look up. Then both look away.
if sophia_love = 3 and chris_love = 2
story: Downstairs, Sophia pats the chair beside hers. At the stove, Chris gives you a small, honest smile.
if sophia_love >= 4 and chris_love <= 3 and chris_love >= 2
story: Downstairs, Sophia pats the chair beside hers. At the stove, Chris gives you a small, honest smile.
if sophia_love = 2 and chris_love >= 3
story: Downstairs, Chris looks up from the stove, and the smile is for you. Sophia smiles too, over her coffee.
if sophia_love = 3 and chris_love >= 4
story: Downstairs, Chris looks up from the stove, and the smile is for you. Sophia smiles too, over her coffee.

@11
if sophia_love >= 2 and chris_love <= 1
Sophia: Morning, sleepyhead. I fought Adam for the last of the eggs, and I won them for you.
if sophia_love >= 3 and chris_love = 2
Sophia: Morning, you. I saved you eggs, and the chair next to mine.
if sophia_love >= 4 and chris_love = 3
Sophia: Morning, you. I saved you eggs, and the chair next to mine.
if sophia_love = 2 and chris_love >= 2
Sophia: Morning, sleepyhead. I saved you eggs, and I'm not asking anything before coffee.
if sophia_love = 3 and chris_love >= 3
Sophia: Morning, sleepyhead. I saved you eggs, and I'm not asking anything before coffee.
if sophia_love >= 4 and chris_love >= 4
Sophia: Morning, sleepyhead. I saved you eggs, and I'm not asking anything before coffee.
if sophia_love = 1 and chris_love = 0
Sophia: Morning, you. You never came and got me, so I'm calling that a good night.
if sophia_love = 1 and chris_love >= 1
Sophia: Morning. There are eggs, and I've only had two plates, so there's loads left.
if sophia_love = 0
Sophia: Morning, sunshine. There are eggs, and I've only had two plates, so there's loads left.

@12
player: Morning. Is that Lily under the blanket, or do we call the ski patrol?

@13
story: A hand rises out of the blanket, gives a feeble thumbs-up and flops back down.

@14
if sophia_love = 0 and chris_love >= 2
Chris: She'll live on water and dry toast. Yours is the plate I kept warm, no burnt edges.
if sophia_love = 1 and chris_love >= 2
Chris: She'll live. Yours is the plate I kept warm, and nobody asks anybody anything before noon.
if sophia_love >= 3 and chris_love = 2
Chris: She'll live. I kept your plate warm, same as always, no burnt edges.
if sophia_love >= 4 and chris_love = 3
Chris: She'll live. I kept your plate warm, same as always, no burnt edges.
if sophia_love = 2 and chris_love >= 2
Chris: She'll live. Yours is the plate I kept warm, no burnt edges, and no questions yet.
if sophia_love = 3 and chris_love >= 3
Chris: She'll live. Yours is the plate I kept warm, no burnt edges, and no questions yet.
if sophia_love >= 4 and chris_love >= 4
Chris: She'll live. Yours is the plate I kept warm, no burnt edges, and no questions yet.
if chris_love <= 1
Chris: She'll live. I'm on water and dry toast duty, and nobody says "Powder Keg" before noon.

@15
player: No slopes for me today, though. I can hear my knees from here.

@16
story: Sophia slides you her last piece of toast without a word. That scares you more than the dream.

@17
Adam: Then it's the tram. A heated glass box, and waffles at the top.

@18
Anna: Lodge coffee first. Whatever that machine makes, it isn't coffee.

@19
Lily: Fine, but nobody says "tonight." The lamp lady said it like the ghost had a reservation.

@20
story: Down the red posts, Lily in sunglasses under a gray sky.

# A player who flirted with Anna gets her dry, private thread here.
@21
backdrop 15
if anna_love = 0
Anna: Real coffee, finally. I could weep, but I won't.
if anna_love >= 1
Anna: Real coffee. I saved you the seat next to mine, so don't make it a thing.

@22 choice
story: The chalkboard lists more drinks than a ski lodge has any right to. What do you order?
option A: A mocha, with all the whipped cream.
option B: A bubble tea. Don't judge me.
option C: A spiced tea, nice and warm.

@23 reply
if choice A
player: A mocha, please, buried in whipped cream. Yesterday I was under a mountain.
if choice B
player: A bubble tea, extra pearls. Something today should be silly.
if choice C
player: A spiced tea, please. Something that tastes like sitting by a fire at home.

# Every tap in the diner does a job: a joke, a character, or the comment that turns it cold.
# The drink is the order, Sophia reading what it says about the player, and the cup on the tram.
@24
if choice A and sophia_love = 1 and chris_love = 0
Sophia: Extra cream, your finals-week order. I know how you slept, so I'm getting cinnamon rolls.
if choice A and sophia_love = 2 and chris_love <= 1
Sophia: Extra cream, your finals-week order. I know how you slept, so I'm getting cinnamon rolls.
if choice A and sophia_love = 3 and chris_love <= 2
Sophia: Extra cream, your finals-week order. I know how you slept, so I'm getting cinnamon rolls.
if choice A and sophia_love >= 4 and chris_love <= 3
Sophia: Extra cream, your finals-week order. I know how you slept, so I'm getting cinnamon rolls.
if choice A and sophia_love = 0
Sophia: Extra cream, your finals-week order, so bad dreams again. I'm getting cinnamon rolls.
if choice A and sophia_love = 1 and chris_love >= 1
Sophia: Extra cream, your finals-week order, so bad dreams again. I'm getting cinnamon rolls.
if choice A and sophia_love = 2 and chris_love >= 2
Sophia: Extra cream, your finals-week order, so bad dreams again. I'm getting cinnamon rolls.
if choice A and sophia_love = 3 and chris_love >= 3
Sophia: Extra cream, your finals-week order, so bad dreams again. I'm getting cinnamon rolls.
if choice A and sophia_love >= 4 and chris_love >= 4
Sophia: Extra cream, your finals-week order, so bad dreams again. I'm getting cinnamon rolls.
if choice B
Sophia: Bubble tea in a ski lodge means you're still you. Cinnamon roll for the table, then.
if choice C
Sophia: Spiced tea, like your mom makes. Somebody's homesick, so I'm getting us a cinnamon roll.

@25
Chris: Black coffee, please. And the biggest water you have, for the one in sunglasses indoors.

@26
Lily: Why is everything in here so loud? Even the cinnamon roll is loud.

@27
Anna: That's the blue drinks talking, Lily. All four of them.

@28
Adam: In her defense, Lil was the best dancer in the whole building. The floor just disagreed.

@29
Anna: You'd know. You never left her side.

# Adam changes the subject fast: Anna's worry, and the comment from the night before.
@30
Adam: Anyway! No-face still hasn't said one word more than "You shouldn't have gone down there."

@31
player: That account has no face and follows only me. It's stopped sounding like a joke.

@32
followers
story: Sophia squeezes in beside you to bury that comment under something happier. You post it.

@33
Sophia: Look, {followers} followers already! I've got 1,204, and that took three years of brunch.

@34
Adam: I'm still on twelve. But my mom says she's opening a fourth account.

@35
Sophia: Cups up, the tram's at ten, and we're all going. Yes, Adam, even you.

@36
backdrop 8
if choice A
story: The tram lurches out over the pines, and your mocha leaves a curl of cream on your glove.
if choice B
story: The tram lurches out over the pines, the last pearls rattling in your cup like dice.
if choice C
story: The tram lurches out over the pines, and the steam off your tea fogs the glass.

@37
story: Below, the snow lies smooth and perfect. Under it, the old tunnels climb the mountain with you.

@38
Lily: {name}, you've gone pale, and I'm the one hugging the rail. Is it a ghost thing?

# The friends hear both dreams and the voice from under the floor for the first time.
@39
player: Sort of. The boy from the legend was in my dream again, talking like somebody's grandpa.

@40
Lily: AGAIN? Wait, there was a first time?

@41
Sophia: Tell them all of it, the floor too. I heard nothing, and I still get chills.

@42
player: Yesterday he was lost, looking for his mom and dad. Then I heard him awake, under the cabin.

@43
player: Last night he said trapped. Creaking boards, falling dirt, lamp oil: he's somewhere in that mine.

@44
player: And when his dad whistles him home, he always whistles the last note back.

@45
Chris: You fell down a mine yesterday, so your head's still down there. That's allowed.

@46
Adam: Cool, totally normal dream. I'll be guarding the waffles up top, if anyone needs me.

@47
Anna: The last note. That's the one the whistle never gets to.

# Going back is the player's call; Adam says no and waits in the café. No skis today: the five
# walk in their boots down the packed edge of the blue run, pole to pole, to the big rock.
@48
backdrop 13
story: You want one look at the hole, on foot, down the edge of the blue run. Adam heads for the waffles.

@49
Sophia: Not without me, you don't. I counted the blue poles yesterday, so walk with me to the big rock.

@50
Chris: Everyone behind me from here, and well back from the edge. That snow gave way once already.

@51
Sophia: Wait. {name}, somebody's been up here since yesterday.

@52
story: New rope rings the hole on fresh-cut stakes, and a board hangs from it: PRIVATE LAND. KEEP OUT.

@53
player: The ski patrol would have written DANGER. Who writes PRIVATE LAND on a hole?

# Guarded, not a confession: he gives a name, claims the ground, and warns them off. The
# comment's words are not his to say yet; the player may hear their echo.
@54
story: An old man steps out from behind the rock, as if he's been standing there a long time.

@55
player: Sorry, we didn't see you there. Do you work for the resort?

@56
withers: The name's Withers. Get back from that rope, all of you.

@57
story: A scar runs through one of his eyebrows. His eyes pass the others and stop on you, as if he knows your face.

@58
Anna: Our friend fell down that hole yesterday. If it's yours, maybe start with an apology.

@59
withers: It's mine, and it kills people. Nobody goes down there again, least of all you.

@60 close

@61 exit myroom_chapter_12
