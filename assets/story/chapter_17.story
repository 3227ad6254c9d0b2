# Chapter 17, the bonus chapter: a night about a week after the mountain, at home. A nightmare
# that plays the talk in the pit again as the player feared it down there, and the old man's
# answers come back cold. None of it is true, and the player is told it is a dream and a fear
# from the first line: the wrong details (snow underground, a lamp that flickers where no lamp
# ever did, the stopped clock from the first dream) keep saying so while the dream runs. Where the
# dream bends a waking fact (the warning, the answer in the shaft), it bends it, never denies it.
# Frames 2, 3, 7 to 10, 12 and 22 are chapter 15's lines word for word, and frames 28, 29,
# 31 and 32 are chapter 15's frames 33, 34, 36 and 37: change them in both or neither.
# Frightening, never gory: earth falling, the light going away. Then the boy's own voice breaks
# in and tells the dream it is wrong, the way he told it in the second dream: the ground came
# down. The canon stands; the player wakes to a world that agrees with chapter 16, and the
# last word is his: he's home. The dream knows only what the player knows (no years for his
# mother), and its lines go short where the fear is.
chapter 17
title "   The Other Story"
music bgm_beautiful_mystery

@0
backdrop 14
story: A week later, asleep at home, you're back in the pit. The old man is what you feared he was.

# In the mine no flame ever flickered, because no wind reaches that deep.
@1
story: Snow falls under the mountain. Above the rim his lamp flickers, as no lamp down there ever did.

# Repeated from chapter 15.
@2
player: Sophia, are you hurt? I can't stand on this ankle.

# Repeated from chapter 15.
@3
Sophia: I'm okay! Hey, you up there, we're stuck, and one of us can't stand!

@4
withers: Hurt, is it? Then you'll keep still, for once.

@5
player: That comment on my picture, "You shouldn't have gone down there." It was you, wasn't it?

# Awake, the warning was to keep them out; in the dream it is only proof they never listen.
@6
withers: It was, and you came anyway. They always come anyway.

# Repeated from chapter 15: 7 to 10.
@7
Sophia: All those lanterns in the tunnel. You lit them, didn't you?

@8
withers: Every one of them. A man can't dig in the dark.

@9
player: You're digging for Danny. You're his father.

@10
withers: My boy.

@11
withers: Danny Withers, ten years old. Every winter I dig him a little deeper.

# Repeated from chapter 15.
@12
Sophia: Wait, the boy from the story? Danny was your son?

@13
withers: The valley made a ghost of him, and I let it. A ghost never tells anybody what happened.

@14
withers: He took my old lamp that night, so I shouted at him. Shouting never taught that boy a thing.

@15
Sophia: Mr. Withers... what did you do to him?

# The dream's lie: the real boy slipped in through a gap in rotten boards and fell under a
# floor, far from the main shaft.
@16
withers: I walked him to the old shaft and shut him in behind the boards. Then I snapped the padlock.

# The player doesn't argue with the lie: the dream makes the sound, and gives itself away,
# a padlock clicking where there is no door.
@17
player: A padlock clicks shut behind me, and there's no door down here. You locked your own boy in?

@18
withers: One night, to teach him. I meant to come back for him in the morning.

@19
withers: Nine days the men searched, and I searched beside them. The first night's snow hid my padlock.

@20
player: And the whistle, all those years? You were calling him home.

# Awake, the player's shout was the first answer he ever had. The dream keeps the fact and
# turns it: the one who answered is the one who stays.
@21
withers: I was telling him I'm still up here. In forty-one years, only you ever answered.

# Repeated from chapter 15, {name} opening the second sentence.
@22
Sophia: Oh, no. {name}, his son is still down here.

@23
withers: He is. His mother kept his room ready, and I never once told her where he was.

@24
withers: The mountain keeps what I give it. Nobody will know, after tonight.

@25
player: He kept asking me to find his mom and dad. He was asking me to find you.

# The clock from the first dream, stopped at ten to six, the hour of the supper call, turns up
# where no clock can be.
@26
story: He doesn't answer. In the dirt lies the clock from your old room, stopped at ten to six.

@27
story: His first shovelful patters over your legs. You claw at the pit wall.

# Repeated from chapter 15 (its frames 33 and 34).
@28
story: You pull at the earth by the old timbers. A tuft of red wool comes away in your fingers.

@29
player: Red wool. Sophia, it's red wool.

@30
Sophia: Leave it! Just climb, please, keep climbing!

# Repeated from chapter 15 (its frames 36 and 37).
@31
story: More earth falls away. Behind the wool, small and pale, is a child's skull.

@32
player: It's him. It's Danny.

@33
withers: Say hello, then. He's waited a long time for company.

# The boy's voice, unquoted as in all his dreams, breaks the nightmare with his own words.
@34
story: That's not what happened. The ground came down, and my dad never stopped looking for me.

@35
player: Danny? Then none of this is true, only what I was afraid of down there.

# The dream gives way to what happened: the shovel down, the hands reaching in (chapter 15).
@36
withers: The shovel's down now, for good. Give me your hands, and up you come.

# The waking world agrees with chapter 16: the news is a week old, and the route's good night
# is on the phone beside it, the one ahead first. It ends on Danny's farewell, not on the fear:
# he's home.
@37
backdrop 0
if sophia_love <= 1 and chris_love <= 1
story: You wake at home, the dark only your room. Last week's headline glows, MISSING BOY FOUND: he's home.
if sophia_love >= 2 and chris_love <= 1
story: You wake at home. Under last week's headline, Sophia's good-night text: "He's home, and so are you."
if sophia_love <= 1 and chris_love >= 2
story: You wake at home. Under last week's headline, Chris's good-night text: "Sleep well, he's home."
if sophia_love >= 3 and chris_love = 2
story: You wake at home to last week's headline and Sophia's text, "He's home." Chris's says "Sleep well."
if sophia_love >= 4 and chris_love = 3
story: You wake at home to last week's headline and Sophia's text, "He's home." Chris's says "Sleep well."
if sophia_love = 2 and chris_love >= 3
story: You wake at home to last week's headline and Chris's text, "Sleep well." Sophia's says "He's home."
if sophia_love = 3 and chris_love >= 4
story: You wake at home to last week's headline and Chris's text, "Sleep well." Sophia's says "He's home."
if sophia_love = 2 and chris_love = 2
story: You wake at home. Under last week's headline wait two good-night texts, and both say he's home.
if sophia_love = 3 and chris_love = 3
story: You wake at home. Under last week's headline wait two good-night texts, and both say he's home.
if sophia_love >= 4 and chris_love >= 4
story: You wake at home. Under last week's headline wait two good-night texts, and both say he's home.

# The call once more, here at home: the same finished call that closed chapter 15.
@38 close
sound sfx_whistle

@39 exit myroom_mainmenu
