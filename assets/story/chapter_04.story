chapter 4
title "A Whistle in the Woods"
music bgm_calm_night

@0
backdrop 10
story: You, Sophia and Chris trudge up the path between the red posts. Ahead, a cabin glows among the pines, smoke curling from its chimney.

@1
Chris: Almost there. I'd carry your bags, but I've got four days of groceries, and the groceries come first.

@2
Sophia: Be honest. Who else keeps looking between the trees for a little boy in a coat?

@3
Chris: It's a story to keep tourists off the mountain at night. Good advice, with or without a ghost.

@4
backdrop 11
story: Inside it's all honey-coloured wood and warm light. Anna, Lily and Adam are sprawled on blankets in front of a crackling fire.

@5
Adam: The legends have arrived! Shoes off, everybody. We voted, and this is a sock house now.

@6
Anna: You're late. Adam has already eaten half the chips and named the fireplace. Don't ask.

@7
Lily: {name}! Sophia! Oh my God, come here, group hug, I missed you SO much!

@8
story: Lily squeezes the air out of you both. Behind her, Chris is already unpacking groceries in the kitchen.

@9
Chris: Chili in twenty minutes. Nobody touches the stove. Adam, I'm looking at you.

@10
Anna: So. Let me guess. The old lady at the desk gave you the speech too?

@11
player: The lost boy, the old mine shaft, the whistle at midnight? Yeah. She did the whole thing.

@12
Sophia: And it's in two nights! At midnight! Tell me that's not the most exciting thing you've ever heard.

@13
Adam: Relax, everyone. The only thing whistling tonight is the kettle. And me. I'm a world-class whistler.

@14
Anna: It's a tourist story. Every resort has one. It sells hot chocolate.

@15
Lily: Can we PLEASE talk about literally anything else? I have to sleep in this house!

@16
sound sfx_whistle
story: Then, from somewhere out in the dark, a thin high note slides past the windows. It rises, falls, and stops.

@17
player: Okay. Please tell me everyone heard that.

@18
Anna: Wind. Old cabins whistle. It's a known thing.

@19
Chris: Could be the chimney. When a gust hits the flue just right, you get a note like that.

@20
Lily: That was NOT a chimney, that was a TUNE! Oh my God, it's two nights early!

@21
Adam: Full disclosure, I wish that had been me. It would have been my best prank ever.

@22
Lily: Adam, I swear, if you hid a speaker in those trees, I will bury you in a snowbank.

@23
Chris: Nobody's burying anybody. It's a windy night on a mountain, and we've got a fire and chili. We're fine.

@24
Anna: Exactly. Wind. Can we drop it now? Some of us would like to actually sleep tonight.

@25
player: I'll look the story up later. If a boy really went missing here, some old newspaper wrote about it.

@26
Adam: Our very own detective! Legend. Until then, group photo. For morale.

@27
Lily: Yes! Everybody by the fire! Squish in! Adam, if you do bunny ears I'm cropping you out.

@28
followers
story: Six faces crowd into the frame in front of the fire. You post it, and the likes roll in before the chili is ready.

@29
Anna: Slopes first thing tomorrow. And nobody is dragging me down anything called a black run.

@30
Adam: And after skiing, we party. I didn't pack a disco ball for nothing, champ.

@31
Sophia: Skiing, a party, and a ghost hunt. Best trip ever! And I call the shower first.

@32
story: The chili is gone in minutes. One by one, the others drift off to their rooms, yawning.

@33
story: You stay by the fire a while, listening. The wind has dropped. Outside the windows, nothing moves.

@34
backdrop 12
story: Upstairs, you've just reached your door when Sophia pads along the hallway in fuzzy socks, her hair still wet.

@35
Sophia: Hey, you. So? Be honest. What do you think of this place?

@36 choice
story: Sophia leans on the doorframe, waiting for your verdict. What do you say?
option A: I love it. It's perfect.
option B: It's all right, I guess.

@37 reply
if choice A
player: I love it. The snow, the fire, all six of us under one roof. It's perfect.
if choice B
player: It's nice. I just can't stop thinking about that grounds keeper's story.

@38
if choice A
Sophia: Right?! We have to come back next year. Same cabin, same people. Promise me.
if choice B
Sophia: Same. And she didn't seem like the type to make things up. Why would she?

@39 choice
story: For a moment neither of you says anything. The hallway is quiet, and she's standing very close. What do you do?
option A: Whisper some gossip about the others.
option B: Lean in and kiss Sophia.

@40 reply
if choice A
player: Okay, important question. Anna or Lily? Who does Adam end up with by the end of this trip?
if choice B
player: Come here a second. Closer.

@41
if choice A
Sophia: Oh, babe, it's worse than that. I think it's a triangle. All three of them. I've been watching.
if choice B
Sophia: Oh. Um... okay. Yeah.

@42
if choice A
story: You trade theories in whispers until you're both shaking with laughter you're trying very hard to keep quiet.
if choice B
story: She steps in, and you kiss her. It's soft and careful, and it lasts longer than either of you planned.

@43
Sophia: I should sleep. Big day tomorrow. Night, you. Don't let the ghost get you.

@44
player: Night. I'm too wired to sleep anyway. Maybe one more hour by the fire.

@45
backdrop 11
story: Downstairs the fire has burned low. You've barely sat down when Chris drops onto the couch beside you with two mugs of cocoa.

@46
player: You read my mind. Can't sleep either?

@47
Chris: Nah. First night in a new place, my brain won't switch off. I put marshmallows in yours, by the way.

@48
player: You're a good person, Chris. A terrible influence on my diet, but a good person.

@49
Chris: I'll take it. Honestly, I'm just glad you came. This trip wouldn't be the same without you.

@50 choice
story: The fire pops. It's just the two of you, and Chris is smiling at you over his mug. What do you do?
option A: Ask Chris about his day.
option B: Lean in and kiss Chris.

@51 reply
if choice A
player: So how was your day? You got here way before us.
if choice B
player: Chris? Can I tell you something?

@52
if choice A
story: Chris tells you about the drive. He picked Adam up at a bus stop, and Adam locked himself in a gas-station restroom for twenty minutes.
if choice B
story: You never get the words out. Chris leans in, and you kiss while the fire crackles low beside you.

@53
player: Whatever's out there whistling in the dark, I think I'm going to like this week.

@54 close

@55 exit myroom_chapter_05
