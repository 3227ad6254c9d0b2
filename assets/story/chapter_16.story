# Chapter 16: the morning of 5 January, after the extra night the resort gave the six. The
# goodbyes at the cabin: Chris first, alone, with his cracked board; a last photo with Lily;
# Anna, Adam and Lily down the red posts together. The player and Sophia last, the mountain in
# the mirror, the call home from the valley, the porch light, and the boy's thanks at the end.
#
# No choice here, so the route shows through the scores. From the dance on, a score of 1 is
# warmth and 2 or more is a romance:
#   friends   sophia_love <= 1 and chris_love <= 1
#   Sophia    sophia_love >= 2 and chris_love <= 1
#   Chris     sophia_love <= 1 and chris_love >= 2
#   torn      sophia_love >= 2 and chris_love >= 2
# Where one score is exactly 1, that one is a friend: a joke or a look at most, never a
# jealous word. Only the torn player kissed two people the same morning, so only there do
# both of them say plainly that they know: Chris at the door, Sophia in the car park. Sore,
# warm and funny, never jealous, and the choice is left for home.
chapter 16
title "  Going Home"
music bgm_possible

# The extra night is said here, once. The boy stays quiet until the last line.
# The dream's cold of chapter 7, Sophia's hands with snow that wouldn't melt, was his: he lay
# under the snow of that first night. Now he is out of it.
@0
backdrop 12
story: You wake late after the extra night, warm. No snow that won't melt in your dreams: he isn't cold now.

@1
backdrop 11
story: Your ankle grumbles down every stair. By the door, everyone's bags stand in a line.

# Chris drove Adam up; Adam rides home with Anna and Lily, so Chris leaves alone.
@2
Chris: Roads are clear, so I'm off first. Adam rides with Anna and Lily, and the pancakes ride with me.

@3
player: Chris, thank you. For the board, the rope and every single pancake.

# A hug for a friend; a single point is a kiss on the cheek, true after a fireside kiss or only
# a dance: it lasts a beat, and says nothing more. Two or more is the real goodbye.
# Only where Sophia's score is two or more too does the kiss know she is at the door.
@4
if chris_love <= 0
story: You pull Chris into one last hug. He squeezes back hard enough to rattle every bruise.
if chris_love = 1
story: You kiss Chris's cheek goodbye. He holds still a beat longer than he needs to, then grins.
if chris_love >= 2 and sophia_love <= 1
story: You kiss Chris goodbye, soft and unhurried. He grins like he just landed a jump.
if chris_love >= 2 and sophia_love >= 2
story: You kiss Chris goodbye like you mean it. Then his eyes flick to the cabin door.

# Only the torn player owes Chris the truth, and starts to say it.
@5
if sophia_love <= 1
player: Text me when you're home. From home, Chris, not from the road.
if sophia_love >= 2 and chris_love <= 1
player: Text me when you're home. From home, Chris, not from the road.
if sophia_love >= 2 and chris_love >= 2
player: Text me when you're home? And Chris, about Sophia, I owe you the truth.

# Chris knows about Sophia only where both are raised, and says so kindly. On his own route
# his goodbye is his line of feeling, and says nothing of Sophia: at 1 she may once have
# kissed the player. The text from home he promises comes in at the porch light.
@6
if sophia_love <= 1 and chris_love <= 1
Chris: Promise. And the board's going up on my wall, crack and all.
if sophia_love <= 1 and chris_love >= 2
Chris: Promise. I thought I'd lost you down there, so expect me to call every night this week.
if sophia_love >= 2 and chris_love <= 1
Chris: Promise. Tell Sophia to drive slow, she's carrying precious cargo.
if sophia_love >= 2 and chris_love >= 2
Chris: I know. I've seen where you look when Sophia laughs, and I can wait till you know.

@7
story: You watch his orange jacket go down the red posts, the cracked board under his arm.

@8
Lily: Wait, wait! Nobody else leaves until I get one last photo, just you and me.

@9
followers
story: Cheek to cheek, you and Lily post it to Glimmer: "Going home, mostly in one piece."

@10
player: Lily, you blinked. You've blinked in every photo since the chairlift.

@11
Lily: Blinking is my brand! You're at {followers} followers on Glimmer, basically famous!

@12
Lily: Hug, now. Next trip's somewhere flat: no holes, no ghosts, no screaming at four a.m.

@13
Anna: We should go. My car takes ten minutes to defrost, and Lily takes twenty to say goodbye.

# Adam's prank on the first night, and the café at the top: the joke first, then the truth.
@14
Adam: Confession, champ: I was scared stiff all trip. Those waffles never needed guarding.

# Anna's worry pays off: she saw it first, and she is fine.
@15
Anna: We know. Also, Lily keeps grabbing your hand when she thinks nobody's looking.

# A friend was told she'd lose no one; a flirt was told she'd never be left over.
@16
if anna_love = 0
Anna: Called it. You were wrong about them and right about me: I'm not losing anyone.
if anna_love >= 1
Anna: Called it, by the way. And I'm fine: somebody on this trip was nice to me once.

@17
Lily: You KNEW? Anna, we had a whole announcement planned, with signs!

@18
Adam: You're stuck with both of us forever, Anna. That's not a pun, it's a threat.

# The flirt of the path pays off dry: a number on a napkin, and the photo under the lodge
# lamp ("proof of the face you're not making"). "Torn" wherever both are raised.
@19
if anna_love = 0
Anna: Good. Now walk, before I say something nice.
if anna_love >= 1 and sophia_love <= 1 and chris_love <= 1
Anna: Good. My number, on a napkin, for spring, and yes, that's the face I'm not making.
if anna_love >= 1 and sophia_love >= 2 and chris_love <= 1
Anna: Good. I saw the hand in the lodge, lucky Sophia, so this is the face I'm not making.
if anna_love >= 1 and sophia_love <= 1 and chris_love >= 2
Anna: Good. I saw who ran the posts first, lucky Chris, so this is the face I'm not making.
if anna_love >= 1 and sophia_love >= 2 and chris_love >= 2
Anna: Good. My number, for when you're done being torn, and that's the face I'm not making.

@20
if anna_love = 0
player: Too late, that counted. Drive safe, and keep to the red posts all the way down.
if anna_love >= 1 and sophia_love <= 1 and chris_love <= 1
player: Folded and kept, Anna. Drive safe, and keep to the red posts all the way down.
if anna_love >= 1 and sophia_love >= 2 and chris_love <= 1
player: Noted, Anna. Drive safe, and keep to the red posts all the way down.
if anna_love >= 1 and sophia_love >= 2 and chris_love >= 2
player: Folded and kept, Anna. Drive safe, and keep to the red posts all the way down.
if anna_love >= 1 and sophia_love <= 1 and chris_love >= 2
player: Noted, Anna. Drive safe, and keep to the red posts all the way down.

@21
if anna_love = 0
story: Down the red posts they go, Adam and Lily hand in hand, Anna ahead with the keys.
if anna_love >= 1 and sophia_love <= 1 and chris_love <= 1
story: Down the red posts they go, Adam and Lily hand in hand. At the last post, Anna looks back.
if anna_love >= 1 and sophia_love >= 2 and chris_love <= 1
story: Down the red posts they go, Adam and Lily hand in hand, Anna ahead with the keys.
if anna_love >= 1 and sophia_love >= 2 and chris_love >= 2
story: Down the red posts they go, Adam and Lily hand in hand. At the last post, Anna looks back.
if anna_love >= 1 and sophia_love <= 1 and chris_love >= 2
story: Down the red posts they go, Adam and Lily hand in hand, Anna ahead with the keys.

@22
if sophia_love <= 1
Sophia: Just us, and a sink of dishes I've dodged all trip. Grab your bag before anyone checks!
if sophia_love >= 2
Sophia: Just us, babe, and a sink of dishes I've dodged all trip. Grab your bag before anyone checks!

# The cracked lips of chapter 11: the player had been answering the call in their sleep.
@23
player: No whistling in my sleep last night, so no cracked lips. I'm glad it was you down there with me.

# A nod for a best friend; a single point is a friend's kiss on the forehead; two or more is
# real. Only where Chris's score is two or more too has she just watched a kiss at the door;
# at 1 she saw a friend's peck, and teases.
@24
if sophia_love <= 0
story: Sophia smiles and nods, and her eyes go shiny before she can stop them.
if sophia_love = 1 and chris_love <= 1
story: Sophia presses a kiss to your forehead, and her eyes go shiny before she can stop them.
if sophia_love = 1 and chris_love >= 2
story: Sophia presses a kiss to your forehead, then grins like she has questions.
if sophia_love >= 2 and chris_love <= 1
story: Sophia kisses you like she's waited all morning to. Pulling back, you're both smiling.
if sophia_love >= 2 and chris_love >= 2
story: Sophia kisses you, warm and certain. When she pulls back, she takes a breath.

# Where both are raised, 25 to 27 are the reckoning: Sophia says plainly that she knows.
@25
if chris_love <= 1
Sophia: Danny asked for help, and you went. I'm bragging about you for the rest of my life.
if sophia_love <= 1 and chris_love >= 2
Sophia: That was a real goodbye kiss. I'm happy for you, I promise, so tell me everything.
if sophia_love >= 2 and chris_love >= 2
Sophia: I saw you kiss Chris goodbye, and I kissed you anyway. That's a lot of kissing.

@26
if chris_love <= 1
player: I'd never have gone without you. Come on, it's seven hours, and you're driving.
if sophia_love <= 1 and chris_love >= 2
player: It's real with Chris. I've known for a while, and you're the first one I'm telling.
if sophia_love >= 2 and chris_love >= 2
player: I won't lie to you. I care about you both, and I don't know yet.

@27
if sophia_love <= 1 and chris_love <= 1
Sophia: Me, driving your car, finally? Snacks first, and the radio's mine.
if sophia_love >= 2 and chris_love <= 1
Sophia: I'm driving, you're resting that ankle, and supper's at my place. Not a question.
if sophia_love <= 1 and chris_love >= 2
Sophia: Good. I'm driving, you're talking, and I want it from the very first pancake.
if sophia_love >= 2 and chris_love >= 2
Sophia: Then don't decide on an empty stomach. I'll drive, you sleep, and then be brave.

@28
backdrop 8
story: Martha waves from the lodge steps. Behind her, the mountain is only a mountain.

@29
Sophia: It's on the news: Danny Withers, ten, lost forty-one years. He'll rest beside his mom, Ellen, in spring.

@30
player: That man in the old newspaper, turned away from the camera. He was listening for him.

# The promise from home: a call every day, and this time the whole story.
@31
backdrop 2
story: At a valley gas station, Sophia raids the snacks while you call home, as promised.

@32
player: Mom, it's me, in one piece. This time you get the whole story, starting with a hole.

# Come back next year: true whether or not she asked it on the first night.
@33
if sophia_love <= 1
Sophia: Same cabin next year? I'm booking it tonight, and you're not allowed to say no.
if sophia_love >= 2 and chris_love <= 1
Sophia: Same cabin next year? I'm booking it tonight, and you're not allowed to say no.
if sophia_love >= 2 and chris_love >= 2
Sophia: Same cabin next year, all six of us? Whatever you decide, I'm booking it tonight.

# Home after dark, under the porch light. Chris's text from home closes his promise; where
# both are raised, the choice is still the player's to make.
@34
if sophia_love <= 1 and chris_love <= 1
story: You don't say no. After dark the porch light is on, and Chris has texted: "Home."
if sophia_love >= 2 and chris_love <= 1
story: After supper at hers, she kisses you good night under your porch light. Chris texts: "Home."
if sophia_love <= 1 and chris_love >= 2
story: You don't say no. After dark, under your porch light, Chris texts "Home," like he promised.
if sophia_love >= 2 and chris_love >= 2
story: You don't say no. Under your porch light, Chris texts "Home," and you still don't know.

# The boy's last words, unquoted and alone, as in his dreams: he heard the third note finished.
@35
backdrop 14
story: Thank you, {name}. I heard you whistle the last note back, so now I can go home for supper.

@36 close

@37 exit myroom_staytuned
