# Chapter 3: the drive to the resort on New Year's Day, lunch or no lunch, and the lodge.
# The grounds keeper tells the legend: Danny, his red hat, his father's call at supper time,
# the nine days of searching, and the whistle that comes back "not tomorrow night, the one
# after": the night of the 3rd, past midnight, so in the small hours of the 4th.
# They leave at eight for seven hours of road, and a January dusk comes early: that, not
# lateness, is why option B will not stop.
#
# She is the first suspect of the later chapters, so her clues are planted here in plain
# sight: an oil lamp with a glass chimney (unlit on her desk at 19, lit as they leave), a
# key to the cabin she has kept forty winters, the fire she laid there this afternoon, and
# her coming to the valley the winter after the boy vanished. Nobody calls her by name.
chapter 3
title "  Stay Indoors"
music bgm_possible

@0
backdrop 0
story: You beat your seven o'clock alarm. At the door, your mom reminds you again to call every day.

@1
story: At eight sharp you're outside Sophia's. She runs out with two bags, a pillow and the snacks.

@2
backdrop 2
Sophia: Road trip! Six friends, one cabin, three whole nights and zero parents!

@3
player: Seven hours of mountain roads with you in charge of the music. Somebody pray for me.

@4
story: All through the pine forest, Sophia sings along to every song into a granola-bar microphone.

@5
Sophia: I'm starving! Stop at the next diner and I'll do every dish at the cabin, I swear!

@6 choice
story: Sophia presses both hands to her stomach and gives you her saddest eyes. What do you tell her?
option A: Okay, let's stop. We'll find a good diner.
option B: No stops. I want the mountain curves done in daylight.

@7 reply
if choice A
player: Okay, we stop. But it has to be a good diner, the kind with pie in a glass case.
if choice B
player: No stops. It's dark by five up there, so here, have a granola bar.

@8
if choice A
story: You pull in at a country diner with a bell over the door. In five minutes Sophia knows every name in it.
if choice B
Sophia: Fine. But your snacks are mine now, starting with the good ones.

@9
if choice A
followers
player: Pie in a glass case, and Bud the trucker wants in on our picture. Squeeze in, Bud!
if choice B
story: She sulks, but she doesn't want those curves in the dark either. Ten miles on, she's asleep, snacks and all.

@10
backdrop 8
story: Hours later the road climbs out of the trees. The mountain stands white against the sky.

@11
player: I take back every complaint. That view is worth seven hours of your playlist.

@12
Sophia: Told you this trip was worth it! The trampoline park is officially forgiven.

# The lunch had its price in daylight; the road without it arrives with sun to spare.
@13
if choice A
story: The sun is already touching the peak as you take the last switchbacks down to the lodge.
if choice B
story: You take the last switchbacks with daylight to spare, Sophia's stomach growling all the way.

@14
backdrop 9
story: You park beside Chris's car. Your boots crunch across the packed snow to the lodge.

@15
if choice A
Chris: There you are. Another half hour and I'd have come looking.
if choice B
Chris: You made good time. I had money on a pie stop.

# The lunch choice is still the chapter's latest choice here, so the lodge remembers it:
# the diner's people and its pie, or a co-pilot who slept and is still hungry.
@16
if choice A
player: Blame the diner. Sophia adopted the cook, the waitress and a trucker called Bud.
if choice B
player: We didn't even stop. She sang every song she was awake for, and most of the ads.

@17
if choice A
Sophia: Chris, I brought you pie! Did you fight Adam for the good beds like you said?
if choice B
Sophia: Chris, tell me there's food up there, I'm dying! Did you fight Adam for the good beds?

@18
if choice A
Chris: Anna and Lily beat me to them. I waited so you two wouldn't walk that path in the dark.
if choice B
Chris: Chili, in about an hour. Anna and Lily beat me to the beds, so I waited to walk you two up.

@19
story: At the desk an old woman in a heavy cardigan writes in a ledger beside an unlit oil lamp.

@20
Sophia: Hi, I'm Sophia, cabin on the ridge! We're the loud half of the group, sorry in advance.

@21
groundskeeper: Evening. I laid a fire in the ridge cabin for you this afternoon.

@22
story: She holds a key out across the desk, and then she doesn't let go of it.

@23
Sophia: Um. Do we have to say please, or is there a secret password?

@24
player: Is something wrong with the cabin?

@25
groundskeeper: The cabin is sound. I've kept a key to it these forty winters.

@26
music bgm_beautiful_mystery
groundskeeper: But once it's dark, you stay indoors. All of you.

@27
player: Is that a bear thing? Please tell me it's a bear thing.

@28
groundskeeper: There are no bears on this side of the mountain.

@29
Sophia: Okay, that's somehow worse. What's out there?

@30
Chris: The guy at the rental shop joked about a ghost. I figured he meant the black runs.

@31
groundskeeper: The boys in the rental shop laugh. Not one of them has stood on that ridge at midnight.

@32
Sophia: You can't say "midnight" in that voice and then just stop!

@33
player: Sophia, she doesn't have to... Actually, what did happen out there?

# Told as a scene, not a speech: she answers Sophia (37), reads the listeners as she goes
# (the player trying the call at 38, Sophia's grip at 42), the player asks at 43, and
# Sophia reports Chris's face at 46, the joker of 30 gone quiet.
@34
groundskeeper: Forty-one winters ago. I came the winter after, so I only know what the valley told me.

@35
groundskeeper: A boy called Danny, ten. His mother knitted him a red wool hat, to spot him in the snow.

@36
Sophia: A hat so his mom could always find him? Oh no, tell me this one ends with pie.

@37
# The call is planted fairly as the family's; nothing here ties the father to the mine.
groundskeeper: No pie, dear. Evenings, his father whistled him home for supper: two notes, and half of a third.

@38
groundskeeper: I can see you trying it. Danny always whistled the last note back, until the third of January.

@39
groundskeeper: His tracks led to the mine's boarded shaft. Nine days they searched, and it snowed all nine.

@40
Sophia: The third of January? Wait, today's the first!

@41
groundskeeper: Not tomorrow night, the one after. Every year, past midnight, a whistle comes down off the mountain.

@42
groundskeeper: Hold on to your friend, dear. I heard it myself my first winter, carrying in wood.

# The player places the one-star review of chapter 1: a guest out for logs past midnight,
# posted on a January 4th, the morning after the anniversary night.
@43
player: Like that one-star review, out for logs past midnight on a January 4th. What did it sound like?

# As a legend would tell it: any supper call from any porch, not one father's.
@44
groundskeeper: Like a supper call. The kind you'd hear from any porch in the valley, at dusk.

@45
groundskeeper: Then it stopped. Not faded... stopped dead, in the middle of a note.

@46
Sophia: Even Chris has stopped smiling. So was it really Danny?

@47
groundskeeper: I don't say it was, and I don't say it wasn't. Keep to the red posts.

@48
Chris: We will, ma'am, capitals and all. Come on, you two, before we lose the light.

# Her lamp, unlit at 19 and lit now as they go: the lamp she walks the red posts with on the
# nights around the anniversary (chapters 10 and 12).
@49
story: At the door you look back. She's lighting the lamp, and watching you over its glass chimney.

@50
groundskeeper: Whatever you hear, don't go after it. The old workings are closer than they look.

@51 close

@52 exit myroom_chapter_04
