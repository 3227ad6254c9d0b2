# Chapter 4: the first evening at the cabin on the ridge, all six together. The whistle
# on the wind, the hallway with Sophia, the fire with Chris, and a light high on the
# mountain where nobody should be.
chapter 4
title "A Whistle in the Woods"
music bgm_calm_night

@0
backdrop 10
story: You, Sophia and Chris follow the red posts up through the pines to a cabin with every window lit.

@1
Chris: I'd carry your bags, but I've got four days of groceries here, and the groceries come first.

@2
Sophia: Okay, be honest, babe! Who else keeps checking the trees for a little red hat?

@3
Chris: If I see a red hat, I'll invite it for chili. Till then, eyes on the posts.

@4
backdrop 11
story: Inside, Anna, Lily and Adam are sprawled on blankets in front of a crackling fire.

@5
Adam: The legends have arrived! Shoes off, we voted, this is a sock house now.

@6
Anna: Adam ate half the chips and named the fireplace. Don't ask.

@7
Lily: {name}! Sophia, you MADE it, and the roads looked like a DISASTER MOVIE!

@8
story: Lily launches off the blankets and hugs you both at once, then Chris, groceries and all.

@9
Chris: Chili in twenty minutes, and nobody touches my stove. Adam, I'm looking at you.

@10
Anna: Let me guess: the lady at the desk gave you the speech too?

@11
player: Yep, the whole speech. She didn't want to let go of the key.

@12
Sophia: And it's in two nights! I'm bringing snacks for the ghost.

@13
Adam: Relax, the only thing whistling tonight is the kettle. And me, a world-class whistler.

@14
Anna: Every resort has a ghost story. It sells hot chocolate.

@15
Lily: Can we PLEASE talk about literally anything else? I have to sleep in this house!

@16
sound sfx_whistle
story: Then, from somewhere up the mountain, a whistle comes down through the dark. Three notes, and the third stops dead, halfway through.

@17
player: Okay, please tell me everyone heard that.

@18
Anna: Wind. Old cabins whistle, it's a known thing.

@19
Chris: Could be the chimney: when a gust hits the flue just right, you get a note like that.

@20
Lily: That was NOT a chimney, that was a TUNE! Oh my God, it's two nights early!

@21
Adam: Full disclosure, I wish that had been me. Would've been my best prank ever.

@22
Lily: Adam, PLEASE lie to me and say it was you, I'm BEGGING you!

@23
Chris: Nobody has to lie. It's a windy night, we've got a fire and chili, and we're fine.

@24
Anna: Fine. Can we drop it before I start agreeing with Lily?

@25
player: I'm looking this up. If a boy really vanished here, some newspaper wrote it down.

@26
Adam: Our very own detective, legend! Until then: group photo, for morale.

@27
Lily: Yes, everybody squish in by the fire! Adam, if you do bunny ears, I'm cropping you out.

@28
followers
story: Your post of six squashed faces won't go through on one bar, so Adam holds your phone against the window until it does.

@29
Anna: Slopes first thing tomorrow, and nobody is dragging me down anything called a black run.

@30
Adam: And after skiing, we party. I didn't pack a disco ball for nothing, champ.

@31
Sophia: A party AND a ghost hunt? I call the shower first, and I call looking for that whistle second!

@32
story: The chili vanishes in minutes, and so does Sophia, just as somebody says the word "dishes".

@33
story: You follow the others up to bed, then stop halfway up the stairs to listen. The wind has dropped, and nothing moves outside.

@34
backdrop 12
story: Upstairs, you've just reached your door at the end of the hall when Sophia pads along in fuzzy socks, her hair still wet.

@35
Sophia: Hey, you. Okay, honest review: what do you think of this place?

@36 choice
story: Sophia leans on the doorframe, dripping on the floorboards. What do you say?
option A: I love it. Don't tell anyone I said so.
option B: It's all right. I keep thinking about that story.

@37 reply
if choice A
player: I love it: the snow, the fire, all six of us under one roof. Don't tell anyone I said so.
if choice B
player: It's all right. I just can't stop thinking about the grounds keeper's story.

@38
if choice A
Sophia: Right?! We have to come back next year, same cabin, same six of us, promise?
if choice B
Sophia: Same, babe. And if it's true, I kind of want to go look.

@39 choice
story: The hallway is quiet, and she's standing very close. What do you do?
option A: Whisper some gossip about the others.
option B: Kiss Sophia.

@40 reply
if choice A
player: Okay, important question: who does Adam end up with by the end of this trip, Anna or Lily?
if choice B
player: Come here a second. Closer.

@41
if choice A
Sophia: Oh, babe, it's a triangle. Watch Anna's face the next time those two laugh at each other's jokes.
if choice B
Sophia: Oh. Um... okay, yeah.

@42
if choice A
story: You trade theories in whispers until you're both shaking with laughter you're trying very hard to keep quiet.
if choice B
story: She steps closer, you lean in, and you kiss her: soft and careful, and longer than either of you planned.

@43
Sophia: Night, you. I'm going to be grinning at the ceiling for an hour.

@44
player: Night. I'm way too wired to sleep.

@45
backdrop 11
story: Downstairs, you're watching the low fire when Chris drops onto the couch beside you with two mugs of cocoa.

@46
player: Cocoa at this hour? You're enabling me.

@47
Chris: Guilty. The fire keeps popping, and I keep waiting for that third note to finish.

@48
player: You told everyone it was the chimney. I've been holding my breath since.

@49
Chris: Then we'll hold it together. Somebody has to keep an eye on the one who asks the ghost questions.

@50 choice
story: The fire's down to embers, and Chris is smiling at you over his mug. What do you do?
option A: Tell me Adam behaved on the drive.
option B: Lean in. Some things are easier said up close.

@51 reply
if choice A
player: So, how was your day? Tell me Adam behaved on the drive.
if choice B
player: Chris? Can I tell you something, up close?

@52
if choice A
story: Chris laughs into his mug: Adam behaved perfectly, right up until he locked himself in a gas-station restroom for twenty minutes.
if choice B
story: You lean in before the words come, he meets you halfway, and the cocoa goes cold between you.

@53
player: Chris, look: a light up by the peak, just like the cabin photo. Who's up there?

@54 close

@55 exit myroom_chapter_05
