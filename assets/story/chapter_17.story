# Chapter 17, the bonus chapter: a night about a week after the mountain. A nightmare that
# plays the conversation in the hole again, and the old man's answers come back cold.
# Frames 2, 3, 7 to 10, 12 and 22 are chapter 15's lines word for word, and frames 28, 29,
# 31 and 32 are chapter 15's frames 33, 34, 36 and 37: change them in both or neither.
# Frightening, never gory: earth falling, the light going away. Then home, and the whistle.
chapter 17
title "   The Other Story"
music bgm_beautiful_mystery

@0
backdrop 14
story: Dirt patters down around you, then stops. You're at the bottom of the hole again, and the earth is colder than you remember.

@1
story: A lamp swings out over the rim and stops. Behind it stands the old man, and he isn't out of breath at all.

# Repeated from chapter 15.
@2
player: Sophia, are you hurt? I can't stand on this ankle.

# Repeated from chapter 15.
@3
Sophia: I'm okay! Hey, up there, we're stuck, and my best friend is hurt!

@4
withers: Then you'll keep still, for once. That's good.

@5
player: That comment on my picture, "You shouldn't have gone down there." It was you, wasn't it?

@6
withers: It was. I wanted to see if you'd come anyway, and here you are.

# Repeated from chapter 15: 7 to 10.
@7
Sophia: All those lanterns in the tunnel. You lit them, didn't you?

@8
withers: Every one of them. A man can't dig in the dark.

@9
player: Dig for what? What are you looking for down here?

@10
withers: My boy.

@11
withers: Danny Withers, ten years old. I'm his father, and every winter I dig him a little deeper into the mountain.

# Repeated from chapter 15.
@12
Sophia: Wait, the boy from the story? Danny was YOUR son?

@13
withers: The valley made a ghost of him, and I let it. A ghost never tells anybody what happened.

@14
withers: He took my old miner's lamp that night, and I shouted at him. Shouting never taught that boy a thing.

@15
Sophia: Mr. Withers... what did you DO to him?

@16
withers: I walked him up to the old shaft in the dark and shut him in behind the boards. Then I snapped the padlock on the hasp.

@17
player: You locked him in the dark. Over a lamp?

@18
withers: One night, to teach him. I meant to come back for him in the morning.

@19
withers: Nine days the men searched, and I searched beside them. By the first morning, the snow had covered my padlock.

@20
player: And the whistle, every year? Why does it always stop in the middle?

@21
withers: Two notes and half the third, and then I listen. Forty years, and he's never once answered.

# Repeated from chapter 15, {name} opening the second sentence.
@22
Sophia: Oh, no. {name}, his son is still down here.

@23
withers: He is. Ellen kept his things thirty-four years, and I never once told her.

@24
withers: The mountain keeps what I give it. Nobody will know, after tonight.

@25
player: He kept asking me to find his mom and dad. He was asking me to find you.

@26
story: The old man doesn't answer. He sets his lamp down on the rim and picks up a shovel.

@27
story: You claw at the dirt wall for a hold, any hold at all, while he watches.

# Repeated from chapter 15 (its frames 33 and 34).
@28
story: Your fingers sink into the loose earth and close on something smooth, and cold, and round.

@29
player: Wait. There's something in the wall.

@30
Sophia: Don't look at it, babe! Just climb, please, keep climbing!

# Repeated from chapter 15 (its frames 36 and 37).
@31
story: The earth crumbles away in the lamplight: small bones, a small skull, and caught among them, a scrap of red wool.

@32
player: It's him. It's Danny.

@33
withers: Say hello, then. He's waited a long time for company.

@34
story: Cold earth thumps down over your legs, and Sophia's voice stops.

@35
player: Please, stop! I'll finish the note for him, I'll answer, please!

# "One night, to teach him": the promise he never kept.
@36
withers: Hush, now. I'll be back for you in the morning.

@37
backdrop 0
story: You wake in your old bed, a week later, your sheets cold with sweat. The clock on the shelf says ten to six.

# The last chill: the whistle, here, at home.
@38 close
sound sfx_whistle

@39 exit myroom_mainmenu
