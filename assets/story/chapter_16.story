# Chapter 16: the morning of 5 January, after the extra night the resort gave the six. The
# goodbyes at the cabin: Chris first, alone, with his cracked board; a last photo with Lily;
# Anna, Adam and Lily down the red posts together. The player and Sophia last, the mountain in
# the mirror, the call home from the valley, the porch light, and the boy's thanks at the end.
#
# No choice here, so the route shows through the scores, read as the romance routes read them
# from the dance on (the dance alone gives one score a single point, and that is friendship):
#   friends        sophia_love <= 1 and chris_love = 0, or sophia_love = 0 and chris_love = 1
#   Sophia         sophia_love >= 2 and chris_love = 0
#   Chris          sophia_love = 0 and chris_love >= 2
#   both, tied     sophia_love = 1 and chris_love = 1
#   Sophia ahead   sophia_love >= 2 and chris_love = 1
#   Chris ahead    sophia_love = 1 and chris_love >= 2
#   torn           sophia_love >= 2 and chris_love >= 2
# A player who raised both kissed them the same morning, so both of them say plainly that they
# know: Chris at the door, Sophia in the car park. Sore, warm and funny, never jealous, and the
# choice is left for home: "ahead" leans toward the one ahead, a tie or "torn" stays open.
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
Chris: Roads are clear, so I'm off first. Adam's riding with Anna and Lily, so it's me and the leftover pancakes.

@3
player: Chris, thank you. For the board, the rope and every single pancake.

# A hug for a friend; a single point is a friend's kiss; two or more is the real goodbye.
# Where Sophia's score is raised too, the kiss already knows she is watching from the door.
@4
if chris_love <= 0
story: You pull Chris into one last hug, and he squeezes back hard enough to rattle every bruise you have.
if chris_love = 1 and sophia_love = 0
story: You kiss Chris on the cheek, the quick kind friends give, and he ruffles your hair like you're ten.
if chris_love = 1 and sophia_love >= 1
story: You kiss Chris on the cheek. He holds on a second longer than a friend would, then lets go.
if chris_love >= 2 and sophia_love = 0
story: You kiss Chris goodbye, soft and unhurried, and when you let go he's grinning like he just landed a jump.
if chris_love >= 2 and sophia_love >= 1
story: You kiss Chris goodbye, slow and sure. When you let go he's smiling, but his eyes flick to the cabin door.

# Where both are raised, the player owes Chris the truth and starts to say it.
@5
if sophia_love = 0
player: Text me when you're home. From home, Chris, not from the road.
if sophia_love = 1
player: Text me when you're home. From home, Chris, not from the road.
if sophia_love >= 2 and chris_love = 0
player: Text me when you're home. From home, Chris, not from the road.
if sophia_love >= 2 and chris_love >= 1
player: Text me when you're home, okay? And Chris, about Sophia, I should have said something.

# Chris knows about Sophia on every "both" route, and says so kindly; the text from home
# he promises comes in at the porch light.
@6
if sophia_love = 0 and chris_love <= 1
Chris: Promise. And the board's going up on my wall, crack and all, where everybody can see it.
if sophia_love = 0 and chris_love >= 2
Chris: Promise. Then I'm calling you, and we're picking a weekend before the snow melts.
if sophia_love = 1 and chris_love = 0
Chris: Promise. And the board's going up on my wall, crack and all, where everybody can see it.
if sophia_love >= 2 and chris_love = 0
Chris: Promise. Tell Sophia to drive slow: the valley road ices in the shade, and that's precious cargo.
if sophia_love = 1 and chris_love = 1
Chris: Promise. And I know there's Sophia in this somewhere, so call me once you know.
if sophia_love >= 2 and chris_love = 1
Chris: I know. I've seen where you look when Sophia laughs, and I'll still text you from home.
if sophia_love = 1 and chris_love >= 2
Chris: Promise. Then I'm calling you, and Sophia can stop pretending she isn't rooting for us.
if sophia_love >= 2 and chris_love >= 2
Chris: I know about Sophia, and it stings a little. Think on the drive, and tell me when you know.

@7
story: You watch his orange jacket go down the red posts, the cracked board under one arm, until the pines take him.

@8
Lily: Wait, wait! Nobody else leaves until I get one last photo, just you and me.

@9
followers
story: Lily squashes her cheek to yours, and you post it to Glimmer: "Going home, mostly in one piece."

@10
player: Lily, you blinked. You've blinked in every photo since the chairlift.

@11
Lily: Blinking is my brand! Look, you're at {followers} followers on Glimmer, you're basically famous!

@12
Lily: Come here, hug. Next trip is somewhere flat, with no holes, no ghosts and no screaming at four a.m.

@13
Anna: We should go. My car takes ten minutes to defrost, and Lily takes twenty to say goodbye.

# Adam's prank on the first night, and the café at the top: the joke first, then the truth.
@14
Adam: Confession, champ: I was scared out of my mind all trip. Those waffles never needed guarding.

# Anna's worry pays off: she saw it first, and she is fine.
@15
Anna: We know. Also, Lily keeps grabbing your hand when she thinks nobody's looking.

# A friend was told she'd lose no one; a flirt was told she'd never be left over.
@16
if anna_love = 0
Anna: Called it, by the way. You were wrong about them and right about me: I'm not losing anyone.
if anna_love >= 1
Anna: Called it, by the way. And I'm fine, actually: somebody on this trip was nice to me once.

@17
Lily: You KNEW? Anna, we had a whole announcement planned, with signs!

@18
Adam: You're stuck with both of us forever, Anna. That's not a pun, it's a threat.

# The flirt of the path pays off dry: a number on a napkin. "Torn" wherever both are raised.
@19
if anna_love = 0
Anna: Good. Now walk, before I say something nice.
if anna_love >= 1 and sophia_love <= 1 and chris_love <= 1
Anna: Good. My number, on a napkin, for spring, and don't make it weird.
if anna_love >= 1 and sophia_love >= 2 and chris_love <= 1
Anna: Good. I saw the hand in the lodge, and lucky Sophia, so don't make it weird.
if anna_love >= 1 and sophia_love <= 1 and chris_love >= 2
Anna: Good. I saw who ran down the posts first, and lucky Chris, so don't make it weird.
if anna_love >= 1 and sophia_love >= 2 and chris_love >= 2
Anna: Good. My number, on a napkin, for when you're done being torn, and don't make it weird.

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
story: The three of them go down the red posts, Adam and Lily hand in hand, Anna a step ahead with the keys.
if anna_love >= 1 and sophia_love <= 1 and chris_love <= 1
story: The three of them go down the red posts, Adam and Lily hand in hand. At the last post, Anna looks back once.
if anna_love >= 1 and sophia_love >= 2 and chris_love <= 1
story: The three of them go down the red posts, Adam and Lily hand in hand, Anna a step ahead with the keys.
if anna_love >= 1 and sophia_love >= 2 and chris_love >= 2
story: The three of them go down the red posts, Adam and Lily hand in hand. At the last post, Anna looks back once.
if anna_love >= 1 and sophia_love <= 1 and chris_love >= 2
story: The three of them go down the red posts, Adam and Lily hand in hand, Anna a step ahead with the keys.

@22
Sophia: Just us, babe, and a sink of dishes I swore I'd do. Grab your bag, before anyone checks!

@23
player: No whistle last night, not once. I'm glad it was you down there with me.

# A nod for a best friend; a single point is the sleepover kind of kiss; two or more is real.
# Where Chris is raised too, she has just watched that goodbye at the door.
@24
if sophia_love <= 0
story: Sophia smiles and nods, and her eyes go shiny before she can stop them.
if sophia_love = 1 and chris_love = 0
story: Sophia kisses your cheek, the loud sleepover kind, and her eyes go shiny before she can stop them.
if sophia_love = 1 and chris_love >= 1
story: Sophia kisses your cheek, the loud sleepover kind, and grins like she has questions.
if sophia_love >= 2 and chris_love = 0
story: Sophia kisses you, slow and sure, and when she pulls back you're both smiling.
if sophia_love >= 2 and chris_love >= 1
story: Sophia kisses you, slow and sure. When she pulls back you're both smiling, and then she takes a breath.

# Where both are raised, 25 to 27 are the reckoning: Sophia says plainly that she knows.
@25
if sophia_love = 0
Sophia: Danny asked you for help, and you went. I'm going to brag about you for the rest of my life.
if sophia_love >= 1 and chris_love = 0
Sophia: Danny asked you for help, and you went. I'm going to brag about you for the rest of my life.
if sophia_love = 1 and chris_love = 1
Sophia: Chris held on to that goodbye a while. I'm not asking, just noticing, loudly.
if sophia_love >= 2 and chris_love = 1
Sophia: I saw Chris hold on to you out there. I'd rather ask than spend the whole drive wondering.
if sophia_love = 1 and chris_love >= 2
Sophia: I saw you kiss Chris goodbye, and that wasn't a hug. Tell me everything, I'm thrilled.
if sophia_love >= 2 and chris_love >= 2
Sophia: I saw you kiss Chris goodbye, and I kissed you anyway. That's a lot of kissing for one morning.

@26
if sophia_love = 0
player: I'd never have gone without you. Come on, it's seven hours, and you're driving.
if sophia_love >= 1 and chris_love = 0
player: I'd never have gone without you. Come on, it's seven hours, and you're driving.
if sophia_love = 1 and chris_love = 1
player: Noticed. Now come on, it's seven hours, and my ankle says you're driving.
if sophia_love >= 2 and chris_love = 1
player: He matters to me. But in the dark down there, yours was the hand I didn't let go of.
if sophia_love = 1 and chris_love >= 2
player: It's not nothing, with Chris. You're the first one I wanted to tell.
if sophia_love >= 2 and chris_love >= 2
player: I'm not going to lie to you. I care about you both, and I don't know yet.

@27
if sophia_love = 0 and chris_love <= 1
Sophia: Me, driving your car, finally? Snacks first, and the radio's mine.
if sophia_love = 0 and chris_love >= 2
Sophia: I'm driving, and I saw that goodbye. Snacks first, then every detail about you and Chris.
if sophia_love = 1 and chris_love = 0
Sophia: Me, driving your car, finally? Snacks first, and the radio's mine.
if sophia_love >= 2 and chris_love = 0
Sophia: I'm driving, you're resting that ankle, and supper's at my place: not a question.
if sophia_love = 1 and chris_love = 1
Sophia: Me, driving your car, finally? Snacks first, and the radio's mine.
if sophia_love >= 2 and chris_love = 1
Sophia: Good answer, annoyingly. I'm driving, so sort out the rest at home, then tell me.
if sophia_love = 1 and chris_love >= 2
Sophia: Good. I'm driving, you're talking, and I want it from the very first pancake.
if sophia_love >= 2 and chris_love >= 2
Sophia: Then don't decide on an empty stomach. I'll drive, you sleep, and then be brave.

@28
backdrop 8
story: Martha lifts a hand from the lodge steps as you pull out. Behind her, the mountain is only a mountain.

@29
Sophia: It's on the news: MISSING BOY FOUND. They'll bury him beside his mom, Ellen, in the spring.

@30
player: That man in the old newspaper, turned away from the camera. He was listening for him.

# The promise from home: a call every day, and this time the whole story.
@31
backdrop 2
story: At a gas station in the valley, Sophia raids the snack aisle while you call home, like you promised.

@32
player: Mom, it's me, still in one piece. This time you get the whole story, starting with a hole.

# Come back next year: true whether or not she asked it on the first night.
@33
if sophia_love = 0
Sophia: Same cabin next year? I'm booking it tonight, and you're not allowed to say no.
if sophia_love >= 1 and chris_love = 0
Sophia: Same cabin next year? I'm booking it tonight, and you're not allowed to say no.
if sophia_love >= 1 and chris_love >= 1
Sophia: Same cabin next year, all six of us? Whatever you decide, I'm booking it tonight.

# Home after dark, under the porch light. Chris's text from home closes his promise; where
# both are raised, the choice is still the player's to make.
@34
if sophia_love <= 1 and chris_love = 0
story: You don't say no. By the time Sophia pulls up after dark, the porch light is on, and Chris has texted: "Home."
if sophia_love = 0 and chris_love = 1
story: You don't say no. By the time Sophia pulls up after dark, the porch light is on, and Chris has texted: "Home."
if sophia_love >= 2 and chris_love = 0
story: After dark she kisses you good night on her porch. Down the road your light is on; Chris has texted "Home."
if sophia_love = 0 and chris_love >= 2
story: You don't say no. After dark your porch light is on, and so is your phone: Chris, home, from home.
if sophia_love = 1 and chris_love = 1
story: You don't say no. After dark your porch light is on, and Chris has texted: "Home."
if sophia_love >= 2 and chris_love = 1
story: It's dark when you get home. Chris's "Home" is waiting, but it's Sophia's number your thumb finds first.
if sophia_love = 1 and chris_love >= 2
story: It's dark when Sophia pulls up. Under the porch light Chris has texted "Home," and you're typing back.
if sophia_love >= 2 and chris_love >= 2
story: You don't say no. After dark, under your porch light, you hold a phone with two names in it and no answer yet.

# The boy's last words, unquoted and alone, as in his dreams: he heard the third note finished.
@35
backdrop 14
story: Thank you, {name}. I heard you whistle the last note back, so now I can go home for supper.

@36 close

@37 exit myroom_staytuned
