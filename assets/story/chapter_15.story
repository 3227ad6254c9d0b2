# Chapter 15: after three in the morning on 4 January, in the hole where the chase ended.
# The old man's truth in pieces: the comment, the lanterns, Danny, Ellen, the land, the crew
# photograph, the light on the mountain, the whistle, the quarrel over a lamp. Then the way
# out, the boy in the dirt wall, the rescue, cocoa in the diner, the friends, the morning.
# Frames 2, 3, 7 to 10, 12, 22, 33, 34, 36 and 37 come back word for word in the bonus nightmare
# (chapter 17): each must read true here and turn cold there. Change them in both or neither.
# No line looks back at which path was taken in the chase, or at any romance.
chapter 15
title "  Three Notes"
music bgm_beautiful_mystery

@0
backdrop 14
story: Dirt patters down around you, then stops. You're at the bottom of a hole a little deeper than you are tall, walled in loose, cold earth.

@1
story: The lamp lowers over the rim, close enough to show his face: the old man from the rope, breathing hard.

# Repeated in chapter 17.
@2
player: Sophia, are you hurt? I can't stand on this ankle.

# Repeated in chapter 17.
@3
Sophia: I'm okay! Hey, up there, we're stuck, and my best friend is hurt!

@4
withers: I told you to keep off my land. I told you to your faces.

@5
player: "You shouldn't have gone down there." That comment was yours.

@6
withers: Half the valley had seen that picture of yours. This mine kills people, so I wrote it where every one of them would read it.

# Repeated in chapter 17: 7 to 10.
@7
Sophia: All those lanterns in the tunnel. You lit them, didn't you?

@8
withers: Every one of them. A man can't dig in the dark.

@9
player: Dig for what? What are you looking for down here?

@10
withers: My boy.

@11
withers: Danny Withers, ten years old. I'm his father.

# Repeated in chapter 17.
@12
Sophia: Wait, the boy from the story? Danny was YOUR son?

@13
withers: The valley made a ghost of him. He was a boy who whistled everywhere he went and never once wiped his boots.

@14
withers: His mother kept his things just as he left them, thirty-four years. Ellen died seven winters ago, still waiting for him to come home.

@15
Sophia: Oh, Mr. Withers. And you've been down here looking for him, all on your own?

@16
withers: After Ellen went, I bought the mine land under a company name. A company can keep a mountain private, and nobody asks why.

@17
player: You said you knew this mine. You're one of those young miners in the photo by the coat hooks.

@18
withers: Third from the left. I knew every tunnel in this mountain, and I still couldn't find him.

@19
withers: That light on the mountain was my lamp, going up most nights. Down here, I leave the lanterns burning for him.

@20
player: We've heard that whistle since the night we came up. Was that you, every time?

@21
withers: Only ever the night he went missing. Two notes and half the third, and then I wait for him to finish it.

# Repeated in chapter 17. {name} opens the second sentence.
@22
Sophia: Oh, no. {name}, his son is still down here.

@23
withers: Somewhere, yes. I've dug every fallen gallery I know of, and the mountain won't give him back.

@24
withers: He took my old miner's lamp that night, and I shouted at him for it. The last thing I ever said to my boy, and it was about a lamp.

@25
player: I've dreamed about him. He says he's awful sorry to bother me, but he can't find his mom and dad.

@26
story: The lamp trembles over the rim. For a long moment the old man doesn't seem to breathe.

@27
story: Then he sets the lamp down at the edge, kneels, and reaches both knotted hands into the hole.

@28
withers: Up you come, miss, then your friend. Slowly, mind: this whole gallery is rotten.

@29
story: He takes Sophia by the wrists and hauls, and she scrambles over the rim in a shower of dirt.

@30
Sophia: I'm up! Your turn, babe: grab his hands, and I've got your sleeve!

@31
player: Hang on, I can't push off this ankle. Let me find a foothold first.

@32
story: You brace your good foot against the wall and reach up, feeling for a hold.

# Repeated in chapter 17: 33 and 34 (there 28 and 29), 36 and 37 (there 31 and 32).
@33
story: Your fingers sink into the loose earth and close on something smooth, and cold, and round.

@34
player: Wait. There's something in the wall.

@35
Sophia: What is it, babe? Mr. Withers, the lamp, quick!

@36
story: The earth crumbles away in the lamplight: small bones, a small skull, and caught among them, a scrap of red wool.

@37
player: It's him. It's Danny.

# The heart of the story: the red hat his mother knitted so she could always spot him.
@38
withers: Your mother always said she could spot you anywhere in that hat. There you are, son.

@39
story: He climbs down beside you and sits by his boy, one hand on the earth. You don't say a word, and neither does he.

@40
backdrop 9
sound sfx_sirens
story: By the last of the dark, you're riding down the mountain on a rescue sled, the lodge lights rising to meet you.

@41
story: It was his radio that called them. Two of them stay below with Danny, because Mr. Withers asked them to.

# Martha and the owner she has written to for six years meet at last.
@42
backdrop 15
groundskeeper: So it was you... Forty winters I've heard you calling him.

@43
story: She sets a mug of cocoa in front of him, and his hands close around it. For a while the two of them just sit.

@44
Lily: Oh my GOD, you're ALIVE! Nobody move, I'm hugging you both until spring!

@45
Adam: Champ, you went back down that hole at night, without us? I'm so mad I can't even think of a pun.

@46
Chris: Lily saw "Round two" at four and screamed the cabin awake. Next time, take me along: I'm good with a rope.

@47
player: I'm sorry we left you behind. No note, nothing: that was wrong.

@48
Anna: I knew that yawn was fake. I'm furious, and I'm glad it was you who found him.

@49
Sophia: Group hug, you absolute goofs! All six of us, and nobody lets go, not this time.

@50
story: By eight the parking lot is full of news vans, their dishes turned up at the mountain like sunflowers.

# The extra night, said here once: the six leave on the morning of 5 January.
@51
story: The manager comes by with a stack of waffles and a key: the cabin is yours for one more night, no charge.

@52
player: You said "let's go look." You always say that, and this time you were right.

@53
Sophia: I'm always right, babe. I just never wanted to be right about this.

@54
story: Mr. Withers stands, turning his cap round and round, and looks down at the two of you.

@55
withers: I was awful hard on you two, harder than you deserved. Thank you for bringing my boy home.

@56
withers: He was under the one floor I never trusted. I can put the shovel down now, and be at peace at last.

@57
player: He told me he was the one who was lost, Mr. Withers. He isn't anymore.

# He has whistled his last: the whistle that closes the chapter is nobody we can see.
@58
withers: Then there's no call for whistling on that mountain now. Let it be quiet up there.

@59 close
sound sfx_whistle

@60 exit myroom_chapter_16
