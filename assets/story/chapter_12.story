# Chapter 12: noon on 3 January. The walk away from the man at the hole; lunch at the lodge
# diner, where Adam hears the news and the friends split two ways over it; the old newspaper
# page on the lobby computer; the grounds keeper gives her name, Martha, and answers one
# question; the player sees her alibi and tells Sophia; they agree to go back up tonight.
# Nobody guesses aloud who the man is: the clues here must point two ways until the mine.
chapter 12
title "  Forty Winters"
music bgm_possible

@0
backdrop 13
story: You walk away in single file, back along your own tracks, and nobody says a word.

@1
Sophia: "Nobody goes down there again." That's the comment, near enough, out loud.

@2
player: Either he wrote it, or the whole valley talks like that.

# Left unexplained on purpose, like the man in the newspaper photo later on.
@3
story: At the blue poles you look back. He's kneeling at the rope, one hand flat on the snow.

@4
backdrop 15
Adam: I rode down early, saved the booth and only ate half the nachos. So why the funeral faces?

@5
Anna: An old man with a rope and a sign ran us off the mountain. Apparently he owns it.

@6
Lily: Did anybody check he had a shadow? That's how you tell, I read it somewhere!

@7
Chris: He had a shadow, Lily. PRIVATE LAND is a lawyer's sign: a tourist fell in his hole, and he's scared we'll sue.

# The first reading: a landowner hiding something.
@8
Anna: Nobody guards an empty hole. What if he did something to that boy, and wants it kept hidden?

@9
player: And somebody keeps lanterns burning down there. If it's his hole, are they his lanterns too?

@10
Adam: Or they're ghost lanterns, and I stay here with the nachos. Everybody wins.

@11
Sophia: Then we find out. Somebody in this lodge has to know who he is.

# The second reading: the grounds keeper, her key and her lamp. She said at check-in that she
# has kept a key to this cabin forty winters.
@12
Lily: Unless it's the lamp lady. She has a key to our cabin, she laid our fire, and she's out nights with a light.

@13
Chris: Maybe, but whoever drove those stakes knows this snow. Each one sits where it turns bad.

@14
Adam: So, the lady with the key or the man with the rope. Either way, I'm not going near that hole.

# The thread from the first night pays off: the player looks the story up at last.
# The page never gives a family name, and the rest sits behind the archive's paywall.
@15
story: After lunch, the lobby's creaky computer finds it at last. SEARCH FOR MISSING BOY CALLED OFF.

@16
story: Under the headline: searchers with lanterns at a boarded shaft, one paragraph, then a paywall.

@17
Lily: "A boy of ten, last seen at dusk on January 3." That's today, so Martha's story is real.

@18
player: Everyone faces the camera except one man at the boards. He's turned away, like he's listening.

@19
Lily: Stop it, that's so creepy. Close it, or I'm never sleeping again.

@20
Chris: The paragraph names nobody, and the rest is paywalled. Dated the thirteenth: nine days, like she said.

# Her alibi, from what the six saw: they left the man kneeling at the rope, and twenty minutes
# later, coming in at noon, they passed her at this desk filling her lamp.
@21
story: At the front desk, the old woman polishes the brass lamp she filled at noon. It smells of lamp oil.

@22
groundskeeper: I could hear your friend from here... You found the old newspaper, then.

@23
player: We did. Did you ever know his family?

@24
groundskeeper: Never. The valley blamed his father, who'd worked that mine, and stopped saying their name.

@25
player: Sorry, two days of you warning us, and I never even asked your name.

@26
story: She looks up from the lamp, as if nobody has asked her that in a very long time.

@27
groundskeeper: Martha. Tonight I'll walk the red posts with this lamp, as I have forty winters.

@28 choice
story: Martha sets the lamp down on the desk and waits. What do you ask her?
option A: Who's the man who says he owns that land?
option B: Why isn't that mine shaft closed off?

@29 reply
if choice A
player: A man called Withers says he owns the land by the hole. Do you know him?
if choice B
player: Why isn't that mine shaft closed off? Anybody could fall in, and trust me, I checked.

# She has written to the owner every autumn for six years: never an answer, never his face.
# Each question earns its own clue: A the company's name and its lawyer, and a reason for the
# man at the rope that points nowhere near the boy; B when the boards went up, and the gap.
@30
if choice A
groundskeeper: I know no Withers. The land went to Ridgeline Holdings, in care of a lawyer in the city.
if choice B
groundskeeper: It should be sealed in concrete; it kills people. Boards were cheaper when it shut... and boards rot.

@31
if choice A
player: Well, he's up there now, and he's not friendly. He looked at me like he already knew my face.
if choice B
player: Concrete would keep people out for good. So why hasn't anybody poured it?

@32
if choice A
groundskeeper: The owner, up there himself? Minding his liability, I expect, and I'd dearly like to meet him.
if choice B
groundskeeper: Nobody answers my letters. Those boards went up the autumn it shut, and by the boy's winter there was a gap.

# Shared by both answers from here on.
@33
player: Last night you said nobody's been down there in years. Do you still think so?

# The anniversary whistle she has always heard; the supper-time call of the evenings around it
# is newer, and she has not let herself think about it. She says nothing of the father, alive
# or dead: the man at the rope must not be guessable from her. "Nobody living" is what she
# believes of the mine.
@34
groundskeeper: Nobody living. And still, every year, the whistle comes on the boy's night.

@35
player: I've heard it four times: our first evening, under the snow when I fell, at ten to six, and at two.

@36
story: Martha turns the wick down. "These last winters it comes at supper too, and I tell myself it's the wind."

@37
Sophia: There you are, I ate a whole pretzel waiting! What did the lady at the desk say?

@38
player: Her name's Martha. Twenty minutes after we left him at the rope, she was here filling her lamp.

@39
Sophia: So she wasn't at the rope. But she fills lamps, she's out tonight, and I want to see where she goes.

@40
player: In my dream the boy said nobody comes. So I'm in, and you're not going up there alone.

@41
Sophia: We act totally normal till the others are asleep. Then, let's go look.

@42 close

@43 exit myroom_chapter_13
