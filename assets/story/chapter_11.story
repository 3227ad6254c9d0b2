# Chapter 11: the second dream, where the boy says he is trapped; breakfast at the cabin;
# drinks and a photo with Sophia at the lodge diner; the tram up, and the dream told;
# the new rope at the hole, and the old man who says the comment's words to their faces.
# The night before may have ended with Chris or Sophia staying, or leaving: from the
# waking on, no line says who is or isn't in the bed, and no line looks back at the visit.
# The boy's lines (0 to 2, 4 to 6) are his own words, unquoted, with no narration around them.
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
story: I'm in the mine. I took Dad's lamp and went farther than I was allowed, and then the ground came down.

@5
story: It's too dark to see my hands. I'm trapped, and I've tried and tried, but I can't get out.

@6
story: When Dad whistles me home, I always whistle the last note back. I've whistled and whistled, but nobody comes.

@7
music bgm_possible
backdrop 12
story: You wake to gray light at the window, your heart still hammering.

@8
story: Last time he was lost. This time he said trapped, and the word won't let go of you.

@9
story: Your lips are dry and cracked, as if you had spent the whole night whistling.

@10
backdrop 11
story: By the time you get downstairs, Chris is at the stove in his flowery apron, and Lily is face-down on the couch under a heap of coats.

@11
Sophia: Morning, babe! There are eggs, and I've only had two plates, so there's loads left!

@12
player: Morning. Is Lily alive under there, or should we call the ski patrol?

@13
story: A hand rises out of the coats, gives a feeble thumbs-up and flops back down.

@14
Chris: She'll live, I promise. I'm on water and dry toast duty, and nobody says "Powder Keg" before noon.

@15
player: No slopes for me today, though. I can hear my knees from here.

@16
story: Sophia slides her last piece of toast across to you without a word, and that scares you more than the dream.

@17
Adam: Then we take the tram, champ. Glass box, heaters, no gear, and a café at the top.

@18
Anna: Coffee at the lodge first. Whatever that machine makes, it isn't coffee.

@19
Lily: Fine, but nobody says the word TONIGHT. The lady with the lamp said it like the ghost had booked a table.

@20
story: Half an hour later you trudge down between the red posts, Lily in sunglasses under a gray sky.

@21
backdrop 15
Anna: Smell that? Real coffee: I could weep, but I won't.

@22 choice
story: The chalkboard over the counter lists more drinks than a ski lodge has any right to. What do you order?
option A: A mocha, with all the whipped cream.
option B: A bubble tea. Don't judge me.
option C: A spiced tea, nice and warm.

@23 reply
if choice A
player: A mocha, please, buried in whipped cream. I've earned it.
if choice B
player: A bubble tea, extra pearls. It's medicinal.
if choice C
player: A spiced tea, please. I want something that tastes like sitting by a fire.

@24
Sophia: Hot chocolate with everything on it for me, and a cinnamon roll the size of my head. Breakfast was an HOUR ago!

@25
Chris: Black coffee, please, and the biggest glass of water you've got for our friend in the sunglasses.

@26
Lily: Why is everybody SO LOUD? Even the word "cinnamon" is loud.

@27
Anna: You had to be carried home, Lily. The cinnamon is not the problem.

@28
Adam: In her defense, Lil was the best dancer in the whole building. The floor just disagreed.

@29
Anna: You'd know. You never left her side.

# Adam changes the subject fast: Anna's worry, and the comment from the last chapter.
@30
Adam: Anyway! Champ, your hole picture has a fan with no face: "You shouldn't have gone down there."

@31
player: I saw it last night. No face, no followers, and the more I read it, the less it sounds like a joke.

@32
followers
story: Sophia squeezes in beside you to bury that comment under something happy, and you post the two of you grinning over the cinnamon roll.

@33
Sophia: Look at that, {followers} followers already! I've got 1,204, and it took me three whole years.

@34
Adam: I'm still on twelve. But my mom says she's opening a fourth account.

@35
Sophia: Drink up! Tram at ten, and if we miss it, I'm eating Adam.

@36
backdrop 8
story: The tram lurches out of the station and climbs over the pines: six of you in a glass box on a very long string.

@37
story: Below, the snow lies smooth and perfect. Somewhere under it, the old tunnels climb the mountain with you.

@38
Lily: {name}, you've gone pale, and I'm the one hugging the RAIL! Oh my God, is it a ghost thing?

@39
player: Sort of, Lily. I dreamed about the boy again last night.

@40
Lily: AGAIN? Wait, there was a FIRST time?

@41
Sophia: Babe! Start from the beginning, and don't you dare leave out ONE thing!

@42
player: From the beginning, then: two dreams, and yesterday I heard him wide awake.

@43
player: And he talks like somebody's grandpa: "awful sorry to bother you." What kid says that?

@44
player: He's trapped. And when his dad whistles, he always whistles the last note back.

@45
Chris: No stress: you fell down a mine yesterday, so your head's still down there. In daylight, it's just a hole.

@46
Adam: Cool, cool, totally normal dream. I'll guard the waffles up top, champ: sacred duty.

@47
Anna: The last note. That's the one that always stops in the middle.

@48
backdrop 13
story: At the top, Adam heads into the café without looking back. The rest of you follow the blue poles toward the rock.

@49
Sophia: Last pole, then the big rock. I counted every single one of them yesterday.

@50
Chris: Everyone behind me from here, and well back from the edge. That snow gave way once already.

@51
Sophia: Wait. {name}, somebody's been up here since yesterday.

@52
story: New rope rings the hole on fresh-cut stakes, and from it hangs a board, hand-lettered in black: PRIVATE LAND. KEEP OUT.

@53
player: The ski patrol would have written DANGER. Who writes PRIVATE LAND on a hole?

@54
story: An old man has stepped out from behind the rock, his boots planted wide, as if he expects the ground to move.

@55
player: Sorry, we didn't see you there. Do you work for the resort?

@56
withers: This is my land, and you're standing on it. Get back from that rope, all of you.

@57
story: His eyes pass over the others and stop on you, and stay, as if he already knows your face.

@58
Anna: Your land has a hole in it, and our friend fell in. Maybe start with an apology.

@59
withers: Half the valley has seen that picture of yours. You shouldn't have gone down there.

@60 close

@61 exit myroom_chapter_12
