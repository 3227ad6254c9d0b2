# Chapter 4: the first evening at the cabin on the ridge, all six together. The whistle
# on the wind, the hallway with Sophia, the fire with Chris, and a light high on the
# mountain where nobody should be.
#
# Tics are rationed: Lily's capitals once in the chapter, Adam's "legend" once, and no
# "babe" from Sophia (her score can't reach 2 before the hallway). The rest of each voice comes from what they
# notice: Lily her fear, Anna the thing nobody says, Adam the joke, Chris the weather and
# what's safe. Adam names the fireplace Kevin; Anna calls back to it at dinner in chapter 8.
chapter 4
title "A Whistle in the Woods"
music bgm_calm_night

@0
backdrop 10
story: You, Sophia and Chris follow the red posts up through the pines to a cabin, every window lit.

@1
Chris: I'd carry your bags, but these are four days of groceries, and the groceries come first.

@2
Sophia: Okay, be honest. Who else keeps checking the trees for a little red hat?

@3
Chris: If I see a red hat, I'll invite it for chili. Till then, eyes on the posts.

# The three at the fire are placed in one picture first, then greet in the order they sit:
# Adam by the door, Anna on the couch, Lily at the window. One beat each.
@4
backdrop 11
story: Inside, the fire roars. Adam's on the rug, Anna's on the couch with a book, Lily's at the window.

@5
Adam: The legends have arrived! Shoes off, and say hi to Kevin, our fireplace.

@6
Anna: Lily has checked that window every two minutes since dark. She'll tell you she didn't.

# Lily greets the player by name first, with an exclamation mark: "{name}! Sophia..." stays
# that shape, which the tests of the name in a line rely on.
@7
Lily: {name}! Sophia, I had you both in a ditch and was already picking funeral songs.

@8
story: Lily hugs you both at once, then Chris, who holds the eggs up out of harm's way.

@9
Chris: Chili in twenty minutes, and nobody touches my stove. Adam, I'm looking at you.

@10
Anna: Let me guess. The lady at the desk gave you the speech too?

@11
player: Yep, the whole speech. She didn't want to let go of the key.

@12
Sophia: And it's in two nights! I'm bringing snacks for the ghost.

@13
Adam: Relax, the only thing whistling tonight is the kettle. And me, a world-class whistler.

@14
Anna: Every resort has a ghost story. It sells hot chocolate.

@15
Lily: Can we please talk about literally anything else? I have to sleep in this house.

# The first whistle: Walter's call at the workings, carried down on the wind. The friends'
# three answers (wind, chimney, prank) are the argument.
@16
sound sfx_whistle
story: A whistle comes down the mountain through the dark. Three notes, and the third stops dead.

@17
player: Okay, please tell me everyone heard that.

@18
Anna: Wind. Old cabins whistle, it's a known thing.

@19
Chris: Could be the chimney. When a gust hits the flue just right, you get a note like that.

@20
Lily: That was not a chimney, that was a TUNE! And it's two nights early!

@21
Adam: Full disclosure, I wish that had been me. Would've been my best prank ever.

@22
Lily: Adam, please lie to me and say it was you. I'm begging.

@23
Chris: Nobody has to lie. It's a windy night, there's chili, and the doors lock.

# Anna sees what Adam hides: the joker is the one most spooked by the mountain.
@24
Anna: Fine. But Adam hasn't touched the chips since, and that scares me more than any chimney.

@25
player: I'm looking this up. If a boy really vanished here, some newspaper wrote it down.

@26
Adam: Our very own detective! Until then, a group photo for morale, mostly mine.

@27
Lily: Everybody squish in by the fire! Adam, if you do bunny ears, I'm cropping you out.

@28
followers
story: Adam holds your phone to the window until the post of six squashed faces finally sends.

@29
Anna: Slopes first thing tomorrow, and nobody is dragging me down anything called a black run.

@30
Adam: And after skiing, we party. I didn't pack a disco ball for nothing.

@31
Sophia: I'm making a schedule. Skiing, brunch, party, ghost hunt, and I call the shower first!

@32
story: The chili vanishes in minutes, and so does Sophia, just as somebody says the word "dishes".

@33
story: Halfway up the stairs, you stop to listen. The wind has dropped, and nothing outside moves.

@34
backdrop 12
story: You reach your door at the end of the hall. Sophia pads up in fuzzy socks, hair still wet.

@35
Sophia: Hey, you. Honest review, what do you think of this place?

@36 choice
story: Sophia leans on the doorframe, dripping on the floorboards. What do you say?
option A: I love it. Don't tell anyone I said so.
option B: It's all right. I keep thinking about that story.

@37 reply
if choice A
player: I love it, all six of us under one roof. Don't tell anyone I said so.
if choice B
player: It's all right. I just can't stop thinking about the groundskeeper's story.

# "Come back next year" is planted by option A only; chapter 16 asks again in a line
# that reads true after either answer.
@38
if choice A
Sophia: Right?! Same cabin next year, same six of us, same chili, promise?
if choice B
Sophia: Me neither. And if it's true, part of me really wants to go and look.

@39 choice
story: The hallway is quiet, and she's standing very close. What do you do?
option A: Whisper some gossip about the others.
option B: Kiss Sophia.

@40 reply
if choice A
player: Okay, important question. Who does Adam end up with by the end of this trip, Anna or Lily?
if choice B
player: Come here a second. Closer.

@41
if choice A
Sophia: Oh, it's a triangle. Watch Anna's face the next time Lily laughs at one of his puns.
if choice B
Sophia: Oh. Um... okay, yeah.

@42
if choice A
story: You trade theories in whispers until you're both shaking with laughter you can't let out.
if choice B
story: She steps in, and you kiss her, soft and careful. It lasts longer than either of you planned.

@43
if choice A
Sophia: Night, you. If that ghost whistles again, I'm sleeping on your floor.
if choice B
Sophia: Night, you. I'm going to be grinning at the ceiling for an hour.

@44
if choice A
player: Night. I'll go keep Kevin company until the fire's out.
if choice B
player: Night. I'm way too wired to sleep now.

# Until the choice at 50, "choice B" still means the kiss in the hallway. A player who
# kissed Sophia meets a Chris who has heard her humming through the ceiling; one who
# gossiped gets the cocoa and the wind. Chris's score can be 1 at most here (New Year's
# Eve), so a Chris who was flirted with minds only as far as a joke.
# At 50 the player who kissed Sophia has her kiss named before choosing, so a second kiss
# within the same hour is one the player picks knowingly.
@45
backdrop 11
if choice A
story: Downstairs, the fire is burning low when Chris drops onto the couch with two mugs of cocoa.
if choice B
story: Downstairs, Chris is banking the fire. He hands you a cocoa with a look that says he knows something.

@46
if choice A
player: Cocoa at this hour? You're enabling me.
if choice B
player: What? Do I have chili on my face?

@47
if choice A
Chris: Guilty. It's gone so still out there, I'd rather not sit up with it alone.
if choice B
Chris: Sophia's humming up there, right through the ceiling. She only hums when she's happy.

@48
if choice A
player: You told everyone it was the chimney. I've been holding my breath since.
if choice B
player: Ah. Is it that obvious?

@49
if choice A
Chris: Then we'll hold it together. Someone has to watch the one asking the ghost questions.
if choice B and chris_love = 0
Chris: Only to anyone with ears. For what it's worth, I'm glad for you two.
if choice B and chris_love >= 1
Chris: Only to anyone with ears. And here I'd just given you the good mug.

@50 choice
option A: Safer subject. Did Adam behave on the drive?
option B: Lean in. Some things are easier said up close.
if choice A
story: The fire's down to embers, and Chris is smiling at you over his mug. What do you do?
if choice B
story: Sophia's kiss is still on your lips, and by the embers Chris lets the quiet sit. What do you do?

@51 reply
if choice A
player: So, safer subject. Did Adam behave himself on the drive?
if choice B
player: Chris? Can I tell you something, up close?

# The hallway is no longer the latest choice here, so Sophia's score stands in for it. At 1
# it was the flirt of the 28th or tonight's kiss, and nothing in the scores tells which: no
# ceiling, no humming, only a Chris who checks that the player means it (the player who
# kissed Sophia was reminded of it before choosing, at 50). At 2 the hallway kiss surely
# happened, so the humming did too: the player hesitates, names it, and leans in knowingly.
# Chris at 2 is New Year's Eve plus tonight, so he has waited since Rusty's.
@52
if choice A
story: Chris snorts. Adam behaved, apart from twenty minutes locked in a gas-station restroom.
if choice B and sophia_love = 0
story: You lean in before the words come. He meets you halfway, and the cocoa goes cold between you.
if choice B and sophia_love = 1 and chris_love <= 1
story: Chris searches your face for a second, as if to be sure you mean it. Then he meets you halfway.
if choice B and sophia_love = 1 and chris_love >= 2
story: He meets you halfway, warm as the cocoa, like someone who's been waiting since Rusty's.
if choice B and sophia_love >= 2 and chris_love <= 1
story: You stop an inch short, thinking of the hallway. Chris glances at the ceiling, and then you kiss him anyway.
if choice B and sophia_love >= 2 and chris_love >= 2
story: You hesitate, Sophia's kiss an hour old. Chris looks at the ceiling, then at you, and meets you halfway.

# The light is Walter's lamp going up to the workings. Chris watches it after the player
# goes to bed, and tells them at breakfast how it moved.
@53
if choice A
player: Chris, look, a light up by the peak, like in the cabin photo. Who's up there at this hour?
if choice B
player: Chris, over your shoulder, there's a light up by the peak. Who's up there at this hour?

@54 close

@55 exit myroom_chapter_05
