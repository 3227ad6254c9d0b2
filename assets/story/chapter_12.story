# Chapter 12: noon on 3 January. The walk away from the man at the hole; lunch at the lodge
# diner, where Adam hears the news and everyone has a theory; the old newspaper page on the
# lobby computer; the grounds keeper gives her name, Martha, and answers one question; the
# player and Sophia agree to go back up tonight.
chapter 12
title "  Forty Winters"
music bgm_possible

@0
backdrop 13
story: You walk away in single file, back along your own tracks, and nobody says a word.

@1
Sophia: He SAID it, babe! The comment, word for word, with his actual mouth!

@2
player: Either he wrote it, or the whole valley talks like that.

@3
story: Back at the blue poles you look over your shoulder. He has knelt at the rope, one hand flat on the snow.

@4
backdrop 15
Adam: The legends return! I rode down early, saved us a booth and only ate half the nachos, so why the funeral faces?

@5
Anna: An old man with a rope and a sign ran us off the mountain. Apparently he owns it.

@6
Lily: Something's IN there, Adam, that's why he's guarding it! Did anyone even check if he had a shadow?

@7
Chris: He had a shadow, Lily. If a hole on my land swallowed a tourist, I'd rope it off too.

@8
Anna: Sure. And quoting an anonymous comment word for word is just good manners.

@9
player: Danny's dad worked that mine, remember? What if that's him up there?

@10
Adam: Come on, Danny's dad would be about a hundred. The man's just going "mine, mine, mine" like a seagull.

@11
Sophia: Nobody guards an empty hole! Whatever's down there, I want to SEE it!

@12
Lily: Sophia, NO! We are not going back up there, I'll lie down in the snow and refuse!

@13
Chris: He knew exactly where to put those stakes, Sophia. Every one sits right where the snow turns bad.

@14
Adam: For real, though, legends? A guy guards a hole that hard, maybe we let him keep it.

# The thread from the first night pays off: the player looks the story up at last.
# The page never gives a family name, and the rest sits behind the archive's paywall.
@15
story: After lunch, the lobby's old guest computer finally finds the story, forty-one years old: SEARCH FOR MISSING BOY CALLED OFF.

@16
story: Under it, a photograph of men with lanterns at a boarded shaft, then one paragraph and a gray box: subscribe to read more.

@17
Lily: "Volunteers have called off the search for a boy of ten, last heard whistling on the evening of January 3." That's TODAY!

@18
player: Everyone's facing the camera except one man at the boards. He's turned away, like he's listening.

@19
Lily: Stop it, that's SO creepy! Close it, close it, I'm never sleeping again!

@20
Chris: No names, not even the boy's. But it's dated the thirteenth, so they searched nine whole days, like she told us.

@21
story: You find the grounds keeper alone at the front desk, filling a brass lamp with oil, a drop at a time.

@22
groundskeeper: I could hear your friend from here... You found the old newspaper, then.

@23
player: We did. Did you ever know his family?

@24
groundskeeper: No... they'd left by the time I came. The valley only ever calls him Danny.

@25
player: Sorry, two days of you warning us, and I never even asked your name.

@26
story: She looks up from the lamp, as if nobody has asked her that in a very long time.

@27
groundskeeper: Martha. I've carried this lamp along the red posts forty winters now.

@28 choice
story: Martha sets the lamp down on the desk and waits. What do you ask her?
option A: Who's the man who says he owns that land?
option B: Why isn't that mine shaft closed off?

@29 reply
if choice A
player: There's a man up at the hole who says he owns that land. Do you know who he is?
if choice B
player: Why isn't that mine shaft closed off? Anybody could fall in, and trust me, I checked.

@30
if choice A
groundskeeper: The land was sold six years ago, to a company in the city... I write to them every autumn, and I've never met a soul.
if choice B
groundskeeper: It ought to be blocked off entirely. Boards were cheaper than concrete, the autumn the mine shut... and boards rot.

@31
if choice A
player: He's up there now, and he's not friendly. He looked at me like he already knew my face.
if choice B
player: So who's supposed to seal it? Somebody must own that hole.

@32
if choice A
groundskeeper: On the mountain, himself? Then I'd like a word with him at last.
if choice B
groundskeeper: A company in the city, and they never answer my letters. That mountain is hollow under the snow... and it doesn't warn you twice.

# Shared by both answers from here on.
@33
player: Last night you said nobody's been down there in years. Do you still think so?

@34
groundskeeper: Nobody living... Tonight I'll walk the posts till morning.

@35
player: Your lamp keeps to the posts, Martha. So whose light did we see high on the mountain, our first night?

# The player and Sophia alone. Warm in a way that holds for friends and for more.
@36
story: Martha only turns the wick down. Across the lobby, Sophia waits alone at the window, her breath fogging the glass.

@37
Sophia: It's our last night here, and it's THE night! Let's go look.

@38
player: A sign, an angry man, and Martha out with her lamp at two in the morning. That's a lot of keep-out for one hole.

@39
Sophia: And a little boy keeps asking you for help! He isn't asking them, babe, he's asking you.

@40
player: He keeps saying nobody comes. Okay, I'm in, and you're not going up there alone.

@41
Sophia: We act SO normal till they're asleep, then we sneak out! If anyone whistles on that mountain tonight, I want to see who.

@42 close

@43 exit myroom_chapter_13
