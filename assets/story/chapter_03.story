chapter 3
title "  Stay Indoors"
music bgm_possible

@0
backdrop 0
story: Your alarm goes off at seven, but you're already awake. Your bag and a sack of snacks wait by the door.

@1
story: By eight you're scraping ice off the windshield outside Sophia's house. She runs out with two bags and a pillow under her arm.

@2
backdrop 2
Sophia: ROAD TRIP! Six friends, one cabin, zero parents. This is going to be the best week of our lives!

@3
player: Four hours of mountain roads with you in charge of the music. Somebody pray for me.

@4
story: The town thins into farmland, then pine forest. Sophia sings along to every song, badly and with total commitment.

@5
Sophia: Babe. Babe. I'm starving. There was a diner sign back there. Can we stop? I'll do the cabin dishes all week, I swear.

@6 choice
story: Sophia's stomach growls loud enough to hear over the radio. What do you tell her?
option A: Okay, let's stop. I could eat too.
option B: No time, we're already running late.

@7 reply
if choice A
player: Fine, you win. But we're finding a real diner with real pancakes, not a gas-station hot dog.
if choice B
player: Sorry, we left late, and I'm not doing those mountain curves in the dark. Have a granola bar.

@8
if choice A
story: You pull in at a little country diner with a hand-painted sign and a bell that jingles over the door.
if choice B
Sophia: Fine. But I'm eating every last one of your snacks, and I'm not sharing.

@9
if choice A
followers
player: Look at this place! Checkered tablecloths and pie in a glass case. Quick, a picture before the food comes!
if choice B
story: Sophia sulks at the window for twenty miles. Still, neither of you wants to be on these roads after dark.

@10
backdrop 8
story: Hours later the road climbs out of the trees, and there it is: the mountain, white against the sky, the resort tucked at its foot.

@11
player: Okay, I take back every complaint. That view is worth four hours of your singing.

@12
Sophia: Told you! Best idea I've ever had. Somebody write that down and frame it.

@13
story: The sun is sliding behind the peak as you follow the last switchbacks down toward the lodge.

@14
backdrop 9
story: You park next to Chris's car. Your boots crunch over packed snow all the way to the main lodge.

@15
Chris: There you are! I was starting to think you'd taken a wrong turn into the next state.

@16
player: Blame my co-pilot. She picked every song, and every single one was a power ballad.

@17
Sophia: Chris! Did you save us the good beds? Where is everybody?

@18
Chris: Anna, Lily and Adam are up at the cabin already. I said I'd wait down here so you two don't get lost.

@19
story: The lodge smells of woodsmoke and wet wool. Behind the front desk, an old woman in a heavy cardigan is writing in a ledger by hand.

@20
Sophia: Hi! We're the other half of the cabin group. The booking's under my name, Sophia.

@21
groundskeeper: Evening. Yes... the cabin up on the ridge. Six of you. Your friends have the other key. I lit the stove for you this afternoon.

@22
story: She takes a key from a hook and holds it out across the desk. Then she doesn't let go of it.

@23
Sophia: Um. Do we have to say please, or is there a secret password?

@24
player: Is something wrong with the cabin?

@25
groundskeeper: The cabin is sound. Good roof, dry wood. I've looked after it for forty years.

@26
music bgm_beautiful_mystery
groundskeeper: But once it's dark, you'll want to be indoors. All of you. Stay inside at night.

@27
player: Is that a bear thing? Please tell me it's a bear thing.

@28
groundskeeper: There are no bears on this side of the mountain.

@29
Sophia: Okay, that's somehow worse. What's out there?

@30
Chris: The guy at the rental shop joked about a ghost on the mountain. I figured he was messing with me.

@31
groundskeeper: The rental boys laugh about it. None of them has stood up on the ridge at midnight.

@32
Sophia: Okay, now you have to tell us. You can't say "midnight" in that voice and then just stop.

@33
player: Sophia, she doesn't have to... Actually, no, I need to know too.

@34
groundskeeper: There was a boy. Ten years old, from down in the valley. Decades ago now. I wasn't much older than he was.

@35
groundskeeper: The mine had shut the year before. They boarded over the old shaft. But boards don't keep a boy out.

@36
Sophia: Oh no. Did he go in there?

@37
groundskeeper: He always whistled when he walked. You could hear him coming two fields away. One January evening he went out... and he didn't come home.

@38
groundskeeper: The men searched the mountain for nine days. They followed his tracks as far as the old shaft. Then the snow came down and covered them.

@39
groundskeeper: Every year since, on the night he went missing, somebody hears it. At midnight. A whistle, coming down off the mountain.

@40
Sophia: Wait. When is it? The anniversary, I mean.

@41
groundskeeper: The night after tomorrow. Two nights from now.

@42
groundskeeper: I heard it myself, my first winter here. I was carrying in wood, and it stopped me where I stood.

@43
player: What did it sound like?

@44
groundskeeper: Like someone calling a dog home. Three notes, over and over. Then it stopped. Not faded. Stopped, in the middle.

@45
groundskeeper: I don't say it's him. I don't say it isn't. I say keep your doors shut after dark, and don't go looking.

@46
Sophia: Don't go looking. Right. Totally. That is definitely what we'll do.

@47
groundskeeper: The path to the cabin is marked with red posts. Keep to them. The old workings are closer than they look.

@48
Chris: Thank you, ma'am. We'll be careful. Come on, you two, let's get up there before the light goes.

@49
story: At the door you glance back. She has come out from behind the desk and stands at the window, watching you go.

@50
groundskeeper: Two nights. Mind what I told you.

@51 close

@52 exit myroom_chapter_04
