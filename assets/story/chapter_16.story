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
#   both      sophia_love >= 2 and chris_love >= 2, told three ways: Sophia ahead, Chris ahead,
#             or a true tie (no condition can compare the two scores, so each way is spelled
#             out value by value; the scores never pass 4).
# Where one score is exactly 1, that one is a friend: the six's cheek kiss, a joke or a look at
# most, never a jealous word. Where both are raised the one ahead gets the declaration and the
# other a graceful, honest goodbye; only the tied player is left with a choice for home.
# The promises paid here, in words: Chris's, at the door (the conversation the two never
# finished, and "I'd rather tell him myself" at the rope), before the player tells anyone else;
# Sophia's, in the car park (the answer she owed, and "Feelings later").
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

# Where Chris leads, the player tells him first, in person, as promised at the rope.
@3
if sophia_love <= 1 and chris_love <= 1
player: Chris, thank you. For the board, the rope and every single pancake.
if sophia_love >= 2 and chris_love <= 1
player: Chris, thank you. For the board, the rope and every single pancake.
if sophia_love <= 1 and chris_love >= 2
player: Chris, wait. I said I'd tell you myself, so here it is: I'm in love with you.
if sophia_love >= 3 and chris_love = 2
player: Chris, thank you. For the board, the rope and every single pancake.
if sophia_love >= 4 and chris_love = 3
player: Chris, thank you. For the board, the rope and every single pancake.
if sophia_love = 2 and chris_love >= 3
player: Chris, wait. I said I'd tell you myself, so here it is: I'm in love with you.
if sophia_love = 3 and chris_love >= 4
player: Chris, wait. I said I'd tell you myself, so here it is: I'm in love with you.
if sophia_love = 2 and chris_love = 2
player: Chris, thank you. For the board, the rope and every single pancake.
if sophia_love = 3 and chris_love = 3
player: Chris, thank you. For the board, the rope and every single pancake.
if sophia_love >= 4 and chris_love >= 4
player: Chris, thank you. For the board, the rope and every single pancake.

# A hug for a friend; a single point is the six's cheek kiss, plain and quick. Two or more is
# the real goodbye, except where Sophia leads: then a cheek kiss that says goodbye to a maybe.
@4
if chris_love <= 0
story: You pull Chris into one last hug. He squeezes back hard enough to rattle every bruise.
if chris_love = 1
story: You kiss Chris's cheek goodbye, the way the six of you do. He grins and hoists his board.
if sophia_love <= 1 and chris_love >= 2
story: His ears go pink. You kiss him goodbye, soft and unhurried, and he grins like he landed a jump.
if sophia_love >= 3 and chris_love = 2
story: You kiss Chris's cheek goodbye. He smiles like he already knows what you're going to say.
if sophia_love >= 4 and chris_love = 3
story: You kiss Chris's cheek goodbye. He smiles like he already knows what you're going to say.
if sophia_love = 2 and chris_love >= 3
story: His ears go pink. You kiss him goodbye, soft and sure, and he grins like he landed a jump.
if sophia_love = 3 and chris_love >= 4
story: His ears go pink. You kiss him goodbye, soft and sure, and he grins like he landed a jump.
if sophia_love = 2 and chris_love = 2
story: You kiss Chris goodbye like you mean it. Then his eyes flick to the cabin door.
if sophia_love = 3 and chris_love = 3
story: You kiss Chris goodbye like you mean it. Then his eyes flick to the cabin door.
if sophia_love >= 4 and chris_love >= 4
story: You kiss Chris goodbye like you mean it. Then his eyes flick to the cabin door.

@5
if sophia_love <= 1 and chris_love <= 1
player: Text me when you're home. From home, Chris, not from the road.
if sophia_love >= 2 and chris_love <= 1
player: Text me when you're home. From home, Chris, not from the road.
if sophia_love <= 1 and chris_love >= 2
player: Your turn. And text me when you're home, from home, not from the road.
if sophia_love >= 3 and chris_love = 2
player: Text me when you're home? And Chris, about Sophia, I owe you the truth.
if sophia_love >= 4 and chris_love = 3
player: Text me when you're home? And Chris, about Sophia, I owe you the truth.
if sophia_love = 2 and chris_love >= 3
player: Your turn. And I'll tell Sophia myself today, because she deserves to hear it from me.
if sophia_love = 3 and chris_love >= 4
player: Your turn. And I'll tell Sophia myself today, because she deserves to hear it from me.
if sophia_love = 2 and chris_love = 2
player: Text me when you're home? And Chris, about Sophia, I owe you the truth.
if sophia_love = 3 and chris_love = 3
player: Text me when you're home? And Chris, about Sophia, I owe you the truth.
if sophia_love >= 4 and chris_love >= 4
player: Text me when you're home? And Chris, about Sophia, I owe you the truth.

# His half of the conversation they never finished, in his words: since the dorms, where the
# player was the first to talk to him. Where Sophia leads he knew already, and lets go kindly.
@6
if sophia_love <= 1 and chris_love <= 1
Chris: Promise. And the board's going up on my wall, crack and all.
if sophia_love >= 2 and chris_love <= 1
Chris: Promise. Tell Sophia to drive slow, she's carrying precious cargo.
if sophia_love <= 1 and chris_love >= 2
Chris: Me too, since the first week in the dorms, when you talked to me. Conversation finished.
if sophia_love >= 3 and chris_love = 2
Chris: I know, I watched you two dance. Be happy, and that's an order.
if sophia_love >= 4 and chris_love = 3
Chris: I know, I watched you two dance. Be happy, and that's an order.
if sophia_love = 2 and chris_love >= 3
Chris: Me too, since the first week in the dorms. Be kind to her; she'd go down any hole for you.
if sophia_love = 3 and chris_love >= 4
Chris: Me too, since the first week in the dorms. Be kind to her; she'd go down any hole for you.
if sophia_love = 2 and chris_love = 2
Chris: I know. I've seen where you look when Sophia laughs, and I can wait till you know.
if sophia_love = 3 and chris_love = 3
Chris: I know. I've seen where you look when Sophia laughs, and I can wait till you know.
if sophia_love >= 4 and chris_love >= 4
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
# lamp ("proof of the face you're not making"). "Torn" only on a true tie; where one of the two
# leads, she names the lucky one.
@19
if anna_love = 0
Anna: Good. Now walk, before I say something nice.
if anna_love >= 1 and sophia_love <= 1 and chris_love <= 1
Anna: Good. My number, on a napkin, for spring, and yes, that's the face I'm not making.
if anna_love >= 1 and sophia_love >= 2 and chris_love <= 1
Anna: Good. I saw the hand in the lodge, lucky Sophia, so this is the face I'm not making.
if anna_love >= 1 and sophia_love >= 3 and chris_love = 2
Anna: Good. I saw the hand in the lodge, lucky Sophia, so this is the face I'm not making.
if anna_love >= 1 and sophia_love >= 4 and chris_love = 3
Anna: Good. I saw the hand in the lodge, lucky Sophia, so this is the face I'm not making.
if anna_love >= 1 and sophia_love <= 1 and chris_love >= 2
Anna: Good. I saw who ran the posts first, lucky Chris, so this is the face I'm not making.
if anna_love >= 1 and sophia_love = 2 and chris_love >= 3
Anna: Good. I saw who ran the posts first, lucky Chris, so this is the face I'm not making.
if anna_love >= 1 and sophia_love = 3 and chris_love >= 4
Anna: Good. I saw who ran the posts first, lucky Chris, so this is the face I'm not making.
if anna_love >= 1 and sophia_love = 2 and chris_love = 2
Anna: Good. My number, for when you're done being torn, and that's the face I'm not making.
if anna_love >= 1 and sophia_love = 3 and chris_love = 3
Anna: Good. My number, for when you're done being torn, and that's the face I'm not making.
if anna_love >= 1 and sophia_love >= 4 and chris_love >= 4
Anna: Good. My number, for when you're done being torn, and that's the face I'm not making.

@20
if anna_love = 0
player: Too late, that counted. Drive safe, and keep to the red posts all the way down.
if anna_love >= 1 and sophia_love <= 1 and chris_love <= 1
player: Folded and kept, Anna. Drive safe, and keep to the red posts all the way down.
if anna_love >= 1 and sophia_love = 2 and chris_love = 2
player: Folded and kept, Anna. Drive safe, and keep to the red posts all the way down.
if anna_love >= 1 and sophia_love = 3 and chris_love = 3
player: Folded and kept, Anna. Drive safe, and keep to the red posts all the way down.
if anna_love >= 1 and sophia_love >= 4 and chris_love >= 4
player: Folded and kept, Anna. Drive safe, and keep to the red posts all the way down.
if anna_love >= 1 and sophia_love >= 2 and chris_love <= 1
player: Noted, Anna. Drive safe, and keep to the red posts all the way down.
if anna_love >= 1 and sophia_love <= 1 and chris_love >= 2
player: Noted, Anna. Drive safe, and keep to the red posts all the way down.
if anna_love >= 1 and sophia_love >= 3 and chris_love = 2
player: Noted, Anna. Drive safe, and keep to the red posts all the way down.
if anna_love >= 1 and sophia_love >= 4 and chris_love = 3
player: Noted, Anna. Drive safe, and keep to the red posts all the way down.
if anna_love >= 1 and sophia_love = 2 and chris_love >= 3
player: Noted, Anna. Drive safe, and keep to the red posts all the way down.
if anna_love >= 1 and sophia_love = 3 and chris_love >= 4
player: Noted, Anna. Drive safe, and keep to the red posts all the way down.

@21
if anna_love = 0
story: Down the red posts they go, Adam and Lily hand in hand, Anna ahead with the keys.
if anna_love >= 1 and sophia_love <= 1 and chris_love <= 1
story: Down the red posts they go, Adam and Lily hand in hand. At the last post, Anna looks back.
if anna_love >= 1 and sophia_love = 2 and chris_love = 2
story: Down the red posts they go, Adam and Lily hand in hand. At the last post, Anna looks back.
if anna_love >= 1 and sophia_love = 3 and chris_love = 3
story: Down the red posts they go, Adam and Lily hand in hand. At the last post, Anna looks back.
if anna_love >= 1 and sophia_love >= 4 and chris_love >= 4
story: Down the red posts they go, Adam and Lily hand in hand. At the last post, Anna looks back.
if anna_love >= 1 and sophia_love >= 2 and chris_love <= 1
story: Down the red posts they go, Adam and Lily hand in hand, Anna ahead with the keys.
if anna_love >= 1 and sophia_love <= 1 and chris_love >= 2
story: Down the red posts they go, Adam and Lily hand in hand, Anna ahead with the keys.
if anna_love >= 1 and sophia_love >= 3 and chris_love = 2
story: Down the red posts they go, Adam and Lily hand in hand, Anna ahead with the keys.
if anna_love >= 1 and sophia_love >= 4 and chris_love = 3
story: Down the red posts they go, Adam and Lily hand in hand, Anna ahead with the keys.
if anna_love >= 1 and sophia_love = 2 and chris_love >= 3
story: Down the red posts they go, Adam and Lily hand in hand, Anna ahead with the keys.
if anna_love >= 1 and sophia_love = 3 and chris_love >= 4
story: Down the red posts they go, Adam and Lily hand in hand, Anna ahead with the keys.

@22
Sophia: Just us, and a sink of dishes I've dodged all trip. Grab your bag before anyone checks!

# The cracked lips of chapter 11: the player had been answering the call in their sleep.
@23
player: No whistling in my sleep last night, so no cracked lips. I'm glad it was you down there with me.

# A nod for a best friend; a single point is the six's cheek kiss, plain and quick; two or more
# is real, except where Chris leads: then she kisses a cheek and lets go, gracefully.
@24
if sophia_love <= 0
story: Sophia smiles and nods, and her eyes go shiny before she can stop them.
if sophia_love = 1
story: Sophia kisses your cheek, quick and loud, and her eyes go shiny before she can stop them.
if sophia_love >= 2 and chris_love <= 1
story: Sophia kisses you like she's waited all morning to. Pulling back, you're both smiling.
if sophia_love >= 3 and chris_love = 2
story: Sophia kisses you like she's waited all morning to. Pulling back, you're both smiling.
if sophia_love >= 4 and chris_love = 3
story: Sophia kisses you like she's waited all morning to. Pulling back, you're both smiling.
if sophia_love = 2 and chris_love >= 3
story: Sophia kisses your cheek, soft, and lets you go. Her eyes go shiny anyway.
if sophia_love = 3 and chris_love >= 4
story: Sophia kisses your cheek, soft, and lets you go. Her eyes go shiny anyway.
if sophia_love = 2 and chris_love = 2
story: Sophia kisses you, warm and certain. When she pulls back, she takes a breath.
if sophia_love = 3 and chris_love = 3
story: Sophia kisses you, warm and certain. When she pulls back, she takes a breath.
if sophia_love >= 4 and chris_love >= 4
story: Sophia kisses you, warm and certain. When she pulls back, she takes a breath.

# Where Sophia leads, 25 to 27 are her answer, in words: the one she owed since the hole in
# chapter 6, and the "Feelings later" of the rope. Where Chris leads she saw the door, and is
# glad, honestly. On a true tie she says plainly that she knows.
@25
if sophia_love <= 1 and chris_love <= 1
Sophia: Danny asked for help, and you went. I'm bragging about you for the rest of my life.
if sophia_love >= 2 and chris_love <= 1
Sophia: Feelings later is now, so here's the answer I owed you: I love you. Not the kindergarten kind.
if sophia_love <= 1 and chris_love >= 2
Sophia: That was a real goodbye kiss. I'm happy for you, I promise, so tell me everything.
if sophia_love >= 3 and chris_love = 2
Sophia: Feelings later is now, so here's the answer I owed you: I love you. Not the kindergarten kind.
if sophia_love >= 4 and chris_love = 3
Sophia: Feelings later is now, so here's the answer I owed you: I love you. Not the kindergarten kind.
if sophia_love = 2 and chris_love >= 3
Sophia: I saw you two at the door. I'm happy for you, even the part of me that isn't yet.
if sophia_love = 3 and chris_love >= 4
Sophia: I saw you two at the door. I'm happy for you, even the part of me that isn't yet.
if sophia_love = 2 and chris_love = 2
Sophia: I saw you kiss Chris goodbye, and I kissed you anyway. That's a lot of kissing.
if sophia_love = 3 and chris_love = 3
Sophia: I saw you kiss Chris goodbye, and I kissed you anyway. That's a lot of kissing.
if sophia_love >= 4 and chris_love >= 4
Sophia: I saw you kiss Chris goodbye, and I kissed you anyway. That's a lot of kissing.

@26
if sophia_love <= 1 and chris_love <= 1
player: I'd never have gone without you. Come on, it's seven hours, and you're driving.
if sophia_love >= 2 and chris_love <= 1
player: I love you too. It's what I wanted to say at the rope, before you said feelings later.
if sophia_love <= 1 and chris_love >= 2
player: It's real with Chris. I told him this morning, and you're the first I've told since.
if sophia_love >= 3 and chris_love = 2
player: I love you too. I told Chris this morning, and he already knew.
if sophia_love >= 4 and chris_love = 3
player: I love you too. I told Chris this morning, and he already knew.
if sophia_love = 2 and chris_love >= 3
player: It's Chris. I told him this morning, and you're the first since, because you're my person.
if sophia_love = 3 and chris_love >= 4
player: It's Chris. I told him this morning, and you're the first since, because you're my person.
if sophia_love = 2 and chris_love = 2
player: I won't lie to you. I care about you both, and I don't know yet.
if sophia_love = 3 and chris_love = 3
player: I won't lie to you. I care about you both, and I don't know yet.
if sophia_love >= 4 and chris_love >= 4
player: I won't lie to you. I care about you both, and I don't know yet.

@27
if sophia_love <= 1 and chris_love <= 1
Sophia: Me, driving your car, finally? Snacks first, and the radio's mine.
if sophia_love >= 2 and chris_love <= 1
Sophia: I'm driving, you're resting that ankle, and supper's at my place. Not a question.
if sophia_love <= 1 and chris_love >= 2
Sophia: Good. I'm driving, you're talking, and I want it from the very first pancake.
if sophia_love >= 3 and chris_love = 2
Sophia: I'm driving, you're resting that ankle, and supper's at my place. Not a question.
if sophia_love >= 4 and chris_love = 3
Sophia: I'm driving, you're resting that ankle, and supper's at my place. Not a question.
if sophia_love = 2 and chris_love >= 3
Sophia: Always. Now I'm driving, and I want it all, from the very first pancake.
if sophia_love = 3 and chris_love >= 4
Sophia: Always. Now I'm driving, and I want it all, from the very first pancake.
if sophia_love = 2 and chris_love = 2
Sophia: Then don't decide on an empty stomach. I'll drive, you sleep, and then be brave.
if sophia_love = 3 and chris_love = 3
Sophia: Then don't decide on an empty stomach. I'll drive, you sleep, and then be brave.
if sophia_love >= 4 and chris_love >= 4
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
if sophia_love <= 1 and chris_love <= 1
Sophia: Same cabin next year? I'm booking it tonight, and you're not allowed to say no.
if sophia_love >= 2 and chris_love <= 1
Sophia: Same cabin next year? I'm booking it tonight, and you're not allowed to say no.
if sophia_love <= 1 and chris_love >= 2
Sophia: Same cabin next year? I'm booking it tonight, and you're not allowed to say no.
if sophia_love >= 3 and chris_love = 2
Sophia: Same cabin next year? I'm booking it tonight, and you're not allowed to say no.
if sophia_love >= 4 and chris_love = 3
Sophia: Same cabin next year? I'm booking it tonight, and you're not allowed to say no.
if sophia_love = 2 and chris_love >= 3
Sophia: Same cabin next year, all six of us? Chris gets the room next to yours, obviously.
if sophia_love = 3 and chris_love >= 4
Sophia: Same cabin next year, all six of us? Chris gets the room next to yours, obviously.
if sophia_love = 2 and chris_love = 2
Sophia: Same cabin next year, all six of us? Whatever you decide, I'm booking it tonight.
if sophia_love = 3 and chris_love = 3
Sophia: Same cabin next year, all six of us? Whatever you decide, I'm booking it tonight.
if sophia_love >= 4 and chris_love >= 4
Sophia: Same cabin next year, all six of us? Whatever you decide, I'm booking it tonight.

# Home after dark, under the porch light. Chris's text from home closes his promise; only on a
# true tie is the choice still the player's to make.
@34
if sophia_love <= 1 and chris_love <= 1
story: You don't say no. After dark the porch light is on, and Chris has texted: "Home."
if sophia_love >= 2 and chris_love <= 1
story: After supper at hers, she kisses you good night under your porch light. Chris texts: "Home."
if sophia_love <= 1 and chris_love >= 2
story: You don't say no. After dark, under your porch light, Chris texts "Home," like he promised.
if sophia_love >= 3 and chris_love = 2
story: After supper at hers, she kisses you good night under your porch light. Chris texts: "Home."
if sophia_love >= 4 and chris_love = 3
story: After supper at hers, she kisses you good night under your porch light. Chris texts: "Home."
if sophia_love = 2 and chris_love >= 3
story: You don't say no. Under your porch light, Chris texts "Home," then "Call you at nine."
if sophia_love = 3 and chris_love >= 4
story: You don't say no. Under your porch light, Chris texts "Home," then "Call you at nine."
if sophia_love = 2 and chris_love = 2
story: You don't say no. Under your porch light, Chris texts "Home," and you still don't know.
if sophia_love = 3 and chris_love = 3
story: You don't say no. Under your porch light, Chris texts "Home," and you still don't know.
if sophia_love >= 4 and chris_love >= 4
story: You don't say no. Under your porch light, Chris texts "Home," and you still don't know.

# The boy's last words, unquoted and alone, as in his dreams: he heard the third note finished.
@35
backdrop 14
story: Thank you, {name}. I heard you whistle the last note back, so now I can go home for supper.

@36 close

@37 exit myroom_staytuned
