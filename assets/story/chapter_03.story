# Chapter 3: the drive to the resort on New Year's Day, lunch or no lunch, and the lodge.
# The grounds keeper tells the legend: Danny, his red hat, his father's three-note call,
# the nine days of searching, and the whistle that comes back the night after tomorrow.
chapter 3
title "  Stay Indoors"
music bgm_possible

@0
backdrop 0
story: Your alarm goes off at seven, but you're already awake, your bag and a sack of snacks waiting by the door.

@1
story: At eight sharp you pull up outside Sophia's house, and she runs out with two bags and a pillow.

@2
backdrop 2
Sophia: ROAD TRIP! Six friends, one cabin, four whole days and zero parents!

@3
player: Seven hours of mountain roads with you in charge of the music. Somebody pray for me.

@4
story: All through the pine forest, Sophia sings along to every song into a granola-bar microphone.

@5
Sophia: Babe, I'm starving, and there was a diner sign back there, and I will do every dish at the cabin, I swear!

@6 choice
story: Sophia presses both hands to her stomach and gives you her saddest eyes. What do you tell her?
option A: Okay, let's stop. I could eat too.
option B: No stopping. I want the mountain roads done by dark.

@7 reply
if choice A
player: Okay, okay, we stop. I could eat too, as long as there are real pancakes.
if choice B
player: No stops, I want those mountain curves behind us before dark. Have a granola bar.

@8
if choice A
story: You pull in at a little country diner with a hand-painted sign and a bell that jingles over the door.
if choice B
Sophia: Fine, but your snacks are mine now, starting with the good ones.

@9
if choice A
followers
player: Checkered tablecloths and pie in a glass case! Quick, a picture before you eat the menu.
if choice B
story: Sophia sulks at the window for twenty miles, then falls asleep with a granola wrapper stuck to her cheek.

@10
backdrop 8
story: Hours later the road climbs out of the trees, and there it is: the mountain, white against the sky, the resort tucked at its foot.

@11
player: I take back every complaint. That view is worth seven hours of Sophia's playlist.

@12
Sophia: Told you: genius idea! The trampoline park is officially forgiven.

@13
story: The sun is already touching the peak as you take the last switchbacks down to the lodge.

@14
backdrop 9
story: You park beside Chris's car, and your boots crunch across the packed snow to the lodge.

@15
Chris: There you are! I've read every ski brochure in that lobby twice.

@16
player: Blame my co-pilot: she sang along to every song she was awake for, and most of the ads.

@17
Sophia: Chris! Did you fight Adam for the good beds like you said?

@18
Chris: Anna and Lily beat me to them, and Adam's up at the cabin too. I waited down here so you two wouldn't get lost.

@19
story: Behind the front desk, an old woman in a heavy cardigan is writing in a ledger by hand.

@20
Sophia: Hi, I'm Sophia, cabin on the ridge! We're the loud half of the group, sorry in advance.

@21
groundskeeper: Evening. The cabin on the ridge, yes, and I laid a fire up there for you this afternoon.

@22
story: She holds a key out across the desk, and then she doesn't let go of it.

@23
Sophia: Um. Do we have to say please, or is there a secret password?

@24
player: Is something wrong with the cabin?

@25
groundskeeper: The cabin is sound, good roof and dry wood. I've looked after it forty winters.

@26
music bgm_beautiful_mystery
groundskeeper: But once it's dark, you stay indoors. All of you.

@27
player: Is that a bear thing? Please tell me it's a bear thing.

@28
groundskeeper: There are no bears on this side of the mountain.

@29
Sophia: Babe, that's somehow worse. What's out there?

@30
Chris: The guy at the rental shop joked about a ghost on the mountain, but I figured he was messing with me.

@31
groundskeeper: The boys in the rental shop laugh about it, but not one of them has stood on that ridge at midnight.

@32
Sophia: You can't say "midnight" in that voice and then just stop!

@33
player: Sophia, she doesn't have to... Actually, no, I want to know too.

@34
groundskeeper: It was forty-one winters ago. I came here the winter after, so I only know what the valley told me.

@35
groundskeeper: There was a boy called Danny, ten years old. His mother knitted him a red wool hat, so she could spot him in the snow.

@36
Sophia: Oh no. Please tell me this one ends with everybody eating pie.

@37
groundskeeper: His father worked the mine, and whistled him home for supper. Two notes and half a third, and Danny finished it from wherever he was.

@38
groundskeeper: Then one evening, the third of January, he went out... and he didn't come home.

@39
groundskeeper: The men followed his tracks as far as the old mine's boarded shaft, and then the snow came down. Nine days they searched, and found nothing.

@40
Sophia: Wait, the third? Today's the first!

@41
groundskeeper: The night after tomorrow. Every year on that night, after midnight, somebody hears a whistle coming down off the mountain.

@42
groundskeeper: I heard it myself my first winter, carrying in wood, and it stopped me where I stood.

@43
player: What did it sound like?

@44
groundskeeper: Like a man on his porch, calling a boy in for supper. Two notes, then the third... and then it stopped.

@45
groundskeeper: Not faded. Stopped, in the middle.

@46
Sophia: So was it him? Was it really Danny?

@47
groundskeeper: I don't say it was, and I don't say it wasn't. The path to your cabin is marked with red posts: keep to them.

@48
Chris: We will, ma'am, capitals and all. Come on, you two, before the light goes.

@49
story: At the door you glance back. She has come out from behind the desk, and she's watching you.

@50
groundskeeper: Whatever you hear, don't go after it. The old workings are closer than they look.

@51 close

@52 exit myroom_chapter_04
