# Chapter 16: the morning of 5 January, after the extra night the resort gave the six. The
# goodbyes at the cabin: Chris first, alone, with his cracked board; a last photo with Lily;
# Anna, Adam and Lily down the red posts together. The player and Sophia last, the mountain in
# the mirror, the call home from the road, and the boy's thanks at the very end.
# Frames 4 and 24 each look at one score alone, so a player can see both kisses. Nothing else
# in the chapter knows about either romance, and nobody is jealous of anybody.
chapter 16
title "  Going Home"
music bgm_possible

# The extra night is said here, once. The boy stays quiet until the last line.
@0
backdrop 12
story: You wake late from the extra night the resort gave you, and this time nobody called to you in your sleep.

@1
backdrop 11
story: Downstairs, your ankle grumbling on every step, you find everyone's bags lined up by the door.

# Chris drove Adam up; Adam rides home with Anna and Lily, so Chris leaves alone.
@2
Chris: I'm heading out first. Adam's riding home with Anna and Lily, so it's just me and the leftover pancakes.

@3
player: Chris, thank you. For the board, the rope and every single pancake.

# One score alone: a friend's hug, or a kiss.
@4
if chris_love <= 0
story: You pull Chris into one last hug, and he squeezes back hard enough to rattle every bruise you have.
if chris_love > 0
story: You kiss Chris goodbye, soft and unhurried, and when you let go he's grinning like he just landed a jump.

# Shared by the hug and the kiss.
@5
player: Text me when you're home. From home, Chris, not from the road.

@6
Chris: Promise. And the board's going up on my wall, crack and all, where everybody can see it.

@7
story: You watch his orange jacket go down between the red posts, the cracked board under one arm, until the pines take him.

@8
Lily: WAIT! Nobody else leaves until I get one last photo with you, just the two of us!

@9
followers
story: Lily squashes her cheek against yours, and you post the two of you to Glimmer: "Going home, mostly in one piece."

@10
player: Lily, you blinked. You've blinked in every photo since the chairlift.

@11
Lily: Blinking is my BRAND! And look, you're at {followers} followers on Glimmer, you're basically FAMOUS!

@12
Lily: Come here, hug! And next trip we go somewhere FLAT, with no holes and no ghosts!

@13
Anna: We should go. My car takes ten minutes to defrost, and Lily takes twenty to say goodbye.

# Adam's prank on the first night, and the café at the top: he admits he was scared.
@14
Adam: Full confession before we go, champ: I was scared out of my mind all week. Those waffles never needed guarding.

# Anna's worry pays off: she saw it first, and she is fine.
@15
Anna: We know. Also, Lily keeps grabbing your hand when she thinks we're not looking.

@16
Anna: Called it, by the way. And I'm fine, actually: somebody on this trip was nice to me once.

@17
Lily: You KNEW? Anna, we had a whole ANNOUNCEMENT planned, with SIGNS!

@18
Adam: Anna, you're stuck with both of us forever, you know. That's not a pun, it's a threat.

@19
Anna: Good. Now walk, before I say something nice.

@20
player: Too late, that counted. Drive safe, and keep to the red posts all the way down.

@21
story: The three of them go down between the red posts, Adam and Lily hand in hand, Anna a step ahead with the car keys.

@22
Sophia: Just us, babe, and a sink of dishes I swore I'd do. Drive, before anyone checks!

@23
player: No whistle since the diner, and the cabin's just a cabin again. I'm glad it was you down there with me.

# One score alone: a nod between best friends, or a kiss.
@24
if sophia_love <= 0
story: Sophia smiles and nods, and her eyes go shiny before she can stop them.
if sophia_love > 0
story: Sophia kisses you, slow and sure, and when she pulls back you're both smiling.

# Shared by the nod and the kiss.
@25
Sophia: He asked YOU for help, and you went! I'm going to brag about you for the rest of my life.

@26
player: I'd never have gone without you. Come on, if we leave now, we're home in time for supper.

@27
Sophia: Supper? Babe, I'm starving NOW, so we stop at the first place that sells snacks, no arguments!

@28
backdrop 8
story: As you pull out of the parking lot, Martha lifts a hand from the lodge steps, and behind her the mountain looks like only a mountain.

@29
Sophia: It's on the news, babe: MISSING BOY FOUND. They'll bury him beside his mom in the spring.

@30
player: That man in the old newspaper, turned away from the camera. He was listening for him.

# The promise from home: a call every day, made from the road, and this time the whole story.
@31
backdrop 2
story: At the first gas station in the valley, Sophia raids the snack aisle while you call home, like you promised.

@32
player: Mom, it's me. I owe you two calls, so I'm telling you everything, and it starts with a hole.

# Come back next year: true whether or not she asked it on the first night.
@33
Sophia: Same cabin next year? I'm booking it tonight, and you're not allowed to say no.

@34
story: You don't say no. It's dark when you drop Sophia off, and your own porch light is already on.

# The boy's last words, unquoted and alone, as in his dreams: the third note, finished.
@35
backdrop 14
story: Thank you, {name}. I found them, and now I'm going home for supper.

@36 close

@37 exit myroom_staytuned
