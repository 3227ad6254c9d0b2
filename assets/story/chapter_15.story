# Chapter 15: after three in the morning on 4 January, in the pit under the rotten floor where the
# chase ended. The old man's truth comes out in pieces, between the things he does to get the
# two out: the radio, the ankle, a rope, his lamp, his hands, Sophia first. He answers less than
# he is asked, in short lines. The player says whose boy he is before he does, knows his face
# from the crew photograph, and finds the boy where they worked out he lies in the chase: the
# one floor he never dug, where the ground came down. The numbers of his story (the years, the
# winters) wait for the news in chapter 16.
# The rope: he drops a loop, Sophia gets it under the hurt one's arms, and he ties it off to his
# beam, so the player is held whatever the floor does. Sophia, unhurt, climbs out by his hands
# first, because it takes two on the rope to haul up somebody who can't stand.
# Frames 2, 3, 7 to 10, 12, 22, 33, 34, 36 and 37 come back word for word in the bonus nightmare
# (chapter 17): each must read true here and turn cold there, so they carry no versions.
# Change them in both or neither.
# No line looks back at which path was taken in the chase. The route shows only in who the
# player calls for from the pit and who reaches them first at the lodge.
chapter 15
title "  Three Notes"
music bgm_beautiful_mystery

# The old timbers are planted here, long before the player thinks to look at them.
@0
backdrop 14
story: Dirt patters down, then stops. Old black timbers jut from the pit walls.

@1
story: A caged lamp lowers over the broken planks. Behind it, the old man breathes like a man who ran.

# Repeated in chapter 17.
@2
player: Sophia, are you hurt? I can't stand on this ankle.

# Repeated in chapter 17. True on every route and in both tellings: no word for who the
# player is to her.
@3
Sophia: I'm okay! Hey, you up there, we're stuck, and one of us can't stand!

@4
withers: Stay low, both of you. That floor's not done falling.

# Who the player calls for from the pit is the route's first sign in this chapter. A score of
# 1 is friendship, so only two or more makes a romance. Both at two or more: the one ahead,
# and on a true tie both.
@5
if sophia_love <= 1 and chris_love <= 1
player: Somebody tell our friends! They're asleep in the cabin on the ridge, with no idea we're gone.
if sophia_love >= 2 and chris_love <= 1
player: Sophia, don't move, just take my hand. Whatever he does next, I'm not letting go.
if sophia_love <= 1 and chris_love >= 2
player: Somebody get Chris! He's at the cabin on the ridge, and he'd know what to do.
if sophia_love >= 3 and chris_love = 2
player: Sophia, don't move, just take my hand. Whatever he does next, I'm not letting go.
if sophia_love >= 4 and chris_love = 3
player: Sophia, don't move, just take my hand. Whatever he does next, I'm not letting go.
if sophia_love = 2 and chris_love >= 3
player: Somebody get Chris, please! He's at the cabin on the ridge, and he'd know what to do.
if sophia_love = 3 and chris_love >= 4
player: Somebody get Chris, please! He's at the cabin on the ridge, and he'd know what to do.
if sophia_love = 2 and chris_love = 2
player: Sophia, take my hand. And somebody get Chris, please, he's at the cabin on the ridge.
if sophia_love = 3 and chris_love = 3
player: Sophia, take my hand. And somebody get Chris, please, he's at the cabin on the ridge.
if sophia_love >= 4 and chris_love >= 4
player: Sophia, take my hand. And somebody get Chris, please, he's at the cabin on the ridge.

# He answers with the radio, not with words: the rescue is called from the first minute. No
# phone works this deep, so the radio has to say itself: the call sign, the "over".
@6
withers: Patrol, Withers, in the old Hollister. Two through a floor, one hurt: bring a sled, over.

# Repeated in chapter 17: 7 to 10.
@7
Sophia: All those lanterns in the tunnel. You lit them, didn't you?

@8
withers: Every one of them. A man can't dig in the dark.

# The player's own inference, from the lamps, the digging and the dream.
@9
player: You're digging for Danny. You're his father.

@10
withers: My boy.

@11
withers: Nobody has said that out loud to me in a lifetime.

# Repeated in chapter 17.
@12
Sophia: Wait, the boy from the story? Danny was your son?

# "Is": forty-one years on, he still says it in the present tense. One word, and then the rope.
@13
withers: Is.

@14
withers: His mother kept his room ready till the day she died. Here, miss, catch this loop.

@15
Sophia: Oh, Mr. Withers. The land, the rope, the sign... all so you could look for him?

# His cover, and the valley's silence: nobody was to know who bought the mine.
@16
withers: A lawyer, a company name, so the valley wouldn't talk. Loop under the hurt one's arms, miss.

# The face from the crew photograph at the Powder Keg, by the scar the player noted there and
# saw again at the hole: now in his own lamplight.
@17
player: That scar through your eyebrow. You're third from the left in the crew photo at the Powder Keg.

# How a boy of ten got past the boards of a shut mine: his father had shown him the way in.
@18
withers: That was me. And I'd shown Danny the gap in the shaft's boards.

# The lamp he climbs with is the light seen from the cabin; the lanterns burn for Danny, and
# the flames that never flickered in chapter 6 stand still because no wind gets that deep.
@19
withers: The lanterns stay lit so he can find his way. No wind this deep, so they never flicker.

# Chris's light of the first night: it crept uphill, then went out as the lamp went inside.
@20
player: So that was your light, creeping up the mountain. And the whistle?

# The family's call for supper, on the evenings around the anniversary, from the mountain
# above the run (the cabin is the only thing on the ridge). That is why the friends hear it
# two nights early; the hour, ten to six, is the player's to remember.
@21
withers: His supper call. Round his night I still whistle it, from up above the run.

# Repeated in chapter 17. {name} opens the second sentence.
@22
Sophia: Oh, no. {name}, his son is still down here.

# Before he owned the land he whistled at the boards each anniversary night: the whistle the
# valley and Martha gave to a ghost. Since then, below, before every night's digging: the one at
# two in the morning on the path (chapter 10) too.
@23
withers: Somewhere. For years I whistled at the boards on his night; now I whistle down here, before I dig.

# He confirms what the player saw in the chase, and says why he never dug the one floor: the
# company's surveys marked solid rock under those planks, so there was nowhere for a boy to
# fall, and he took their word. The workings run back under the ridge, which is how the boy's
# voice came from under the cabin (chapter 7).
@24
withers: Every gallery, back under your cabin. Not that floor: the maps said rock, and I believed them.

# The dream's sensations, said out loud: the player needs no answer from a ghost, only these,
# the bare floor and the planks that broke. The lamp is the one thing nobody alive knew of.
@25
player: In my dream there was cold, and lamp oil, and planks. Then the earth came down.

@26
story: The lamp shakes in his fist. For a long moment the old man doesn't breathe.

@27
story: Then he sets it on the planks, kneels, and reaches both knotted hands down into the pit.

# Nobody alive knew about the lamp: he believes the player from here on, without saying so.
# Sophia first, by his hands, so that two can pull on the player's rope.
@28
withers: He had my lamp, and the last thing I ever said to him I shouted over it. Up you come first, miss.

@29
story: Sophia grips his hands and walks up the pit wall. He swings her over the rim in a shower of dirt.

@30
Sophia: I'm up! Hold on to that rope, and we'll pull you up together.

# The player stays to dig where they chose to look: the old timbers in the wall are the floor
# that came down once before, on the boy.
@31
player: Not yet. Hold the lamp here, by the old timbers, where the ground came down.

# Still in the loop from frame 16, the rope tied off to his beam; kneeling, off the bad ankle.
@32
story: He ties your rope off to his beam and lowers the lamp. Kneeling, off the bad ankle, you dig.

# Repeated in chapter 17: 33 and 34 (there 28 and 29), 36 and 37 (there 31 and 32). Short
# lines from here to the last note.
@33
story: You pull at the earth by the old timbers. A tuft of red wool comes away in your fingers.

@34
player: Red wool. Sophia, it's red wool.

@35
Sophia: Is that his hat? Mr. Withers, is that Danny's hat?

@36
story: More earth falls away. Behind the wool, small and pale, is a child's skull.

@37
player: It's him. It's Danny.

# The heart of the story: the red hat his mother knitted so she could always spot him.
@38
withers: Your mother said she'd spot you anywhere in that hat. There you are, son.

# The call he has whistled forty winters, and for the first time somebody finishes it.
@39
story: Two notes, and half a third, and his breath fails. You whistle the last note, whole.

@40
backdrop 9
sound sfx_sirens
story: Together they haul you up at last. By the last of the dark, a rescue sled takes you down to the lodge.

@41
story: Two rescuers stayed below with Danny, as his father asked. Nobody at the lodge says whose boy he is.

# Martha and the owner meet at last. She has heard his whistle since her first winter, and so
# did the guest who left the cabin its one-star review (chapters 1 and 3).
@42
backdrop 15
groundskeeper: Forty winters I heard you and called it a ghost. So did the guest who wrote "Don't walk out after dark."

@43
story: She sets cocoa in front of him, and his hands close around the mug. For a while they just sit.

# Who reaches the player first shows the route: Lily on the friends' and Sophia's, Chris on his.
# On Sophia's route Lily wolf-whistled their kiss at the Powder Keg, so the hands are no news:
# she cries, as she did under the disco ball. Lily notices feelings, hers first; the hug is Sophia's.
# Where Sophia leads on the torn route, the hand she holds is the news, and Chris is a friend.
@44
if sophia_love <= 1 and chris_love <= 1
Lily: Oh my GOD, you're alive! I've been crying since four, and I'm not stopping now.
if sophia_love >= 2 and chris_love <= 1
Lily: Oh my GOD, you're alive, and still holding hands! I'm crying, and no disco ball to blame.
if sophia_love <= 1 and chris_love >= 2
Lily: Chris, let go, you've had a whole minute! Oh my GOD, you're alive!
if sophia_love >= 3 and chris_love = 2
Lily: Oh my GOD, you're alive, and still holding hands! I'm crying, and no disco ball to blame.
if sophia_love >= 4 and chris_love = 3
Lily: Oh my GOD, you're alive, and still holding hands! I'm crying, and no disco ball to blame.
if sophia_love = 2 and chris_love >= 3
Lily: Chris, let go, you've had a whole minute! Oh my GOD, you're alive!
if sophia_love = 3 and chris_love >= 4
Lily: Chris, let go, you've had a whole minute! Oh my GOD, you're alive!
if sophia_love = 2 and chris_love = 2
Lily: Chris, Sophia, you've both had a turn, let go! Oh my GOD, you're alive!
if sophia_love = 3 and chris_love = 3
Lily: Chris, Sophia, you've both had a turn, let go! Oh my GOD, you're alive!
if sophia_love >= 4 and chris_love >= 4
Lily: Chris, Sophia, you've both had a turn, let go! Oh my GOD, you're alive!

@45
Adam: Lily saw "Round two" at four and woke the whole cabin screaming. Champ, I'm too mad for a pun.

# Chris runs the posts and beats the sled only where his score is two or more. Where Sophia
# leads, he says he was scared and lets it be.
@46
if chris_love <= 1
Chris: Next time you go down a hole at night, take me along. I'm good with a rope, remember?
if sophia_love <= 1 and chris_love >= 2
Chris: I ran the posts in the dark, sure I'd lost you. I've never been that scared in my life.
if sophia_love >= 3 and chris_love = 2
Chris: I ran the posts, sure I'd lost you both. Never again, either of you, and I mean it.
if sophia_love >= 4 and chris_love = 3
Chris: I ran the posts, sure I'd lost you both. Never again, either of you, and I mean it.
if sophia_love = 2 and chris_love >= 3
Chris: I ran the posts in the dark, sure I'd lost you. I've never been that scared in my life.
if sophia_love = 3 and chris_love >= 4
Chris: I ran the posts in the dark, sure I'd lost you. I've never been that scared in my life.
if sophia_love = 2 and chris_love = 2
Chris: I ran the posts, sure I'd lost you both. Sophia has one hand, so this one's mine.
if sophia_love = 3 and chris_love = 3
Chris: I ran the posts, sure I'd lost you both. Sophia has one hand, so this one's mine.
if sophia_love >= 4 and chris_love >= 4
Chris: I ran the posts, sure I'd lost you both. Sophia has one hand, so this one's mine.

# Where Chris leads, the player owes him the words promised at the rope, and saves them for
# the two of them alone: the goodbye at the door in chapter 16.
@47
if chris_love <= 1
player: I'm sorry we left you behind without a note. That was wrong.
if sophia_love <= 1 and chris_love >= 2
player: I'm sorry, Chris. And there's something I swore I'd tell you myself, just not with Lily listening.
if sophia_love >= 3 and chris_love = 2
player: I'm sorry we left you behind without a note. That was wrong.
if sophia_love >= 4 and chris_love = 3
player: I'm sorry we left you behind without a note. That was wrong.
if sophia_love = 2 and chris_love >= 3
player: I'm sorry, Chris. And there's something I swore I'd tell you myself, just not with Lily listening.
if sophia_love = 3 and chris_love >= 4
player: I'm sorry, Chris. And there's something I swore I'd tell you myself, just not with Lily listening.
if sophia_love = 2 and chris_love = 2
player: I'm sorry we left you behind without a note. That was wrong.
if sophia_love = 3 and chris_love = 3
player: I'm sorry we left you behind without a note. That was wrong.
if sophia_love >= 4 and chris_love >= 4
player: I'm sorry we left you behind without a note. That was wrong.

# The fake yawn at twenty past nine the night before.
@48
if anna_love <= 0
Anna: I knew that yawn at twenty past nine was fake. I'm furious, and glad it was you who found him.
if anna_love >= 1
Anna: I clocked that yawn at twenty past nine, you know. Next time you sneak out, I'm coming too.

@49
if sophia_love <= 1
Sophia: Group hug, all six of us! Nobody lets go, not this time.
if sophia_love >= 2 and chris_love <= 1
Sophia: Group hug! I'm keeping hold of this hand, though, so everybody hug around it.
if sophia_love >= 3 and chris_love = 2
Sophia: Group hug! I'm keeping hold of this hand, though, so everybody hug around it.
if sophia_love >= 4 and chris_love = 3
Sophia: Group hug! I'm keeping hold of this hand, though, so everybody hug around it.
if sophia_love = 2 and chris_love >= 3
Sophia: Group hug, all six of us! Chris, that hand's yours, I'm only borrowing an elbow.
if sophia_love = 3 and chris_love >= 4
Sophia: Group hug, all six of us! Chris, that hand's yours, I'm only borrowing an elbow.
if sophia_love = 2 and chris_love = 2
Sophia: Group hug, all six of us! Chris, you keep that hand, and this one's mine.
if sophia_love = 3 and chris_love = 3
Sophia: Group hug, all six of us! Chris, you keep that hand, and this one's mine.
if sophia_love >= 4 and chris_love >= 4
Sophia: Group hug, all six of us! Chris, you keep that hand, and this one's mine.

# The promise from home: a call every day. This one beats the news, and saves the story for later.
@50
story: At seven you call home, as promised, before the news can. At "I'm safe," your mom cries.

# The extra night, said here once: the six leave on the morning of 5 January.
@51
story: The manager brings waffles and a key. The cabin is yours one more night, no charge.

# Sophia's echo of the boy (chapter 7): he asked through whoever stood nearest the one listener.
@52
player: The day you asked me to help you find your gloves, you used his words. Did you know?

@53
Sophia: No. I think he borrowed my voice, because you were the one listening.

@54
story: By nine, a news van from the valley is in the lot. Mr. Withers stands, turning his cap in his hands.

# The morning of 2 January he whistled below before he dug, and the player's shout from the
# air shaft came back: the first answer in forty-one years. He could not bear to answer it.
# That evening he saw the photo of the hole and wrote the comment; then he roped the hole.
@55
withers: The morning you fell, I whistled below and a voice came back. I didn't dare answer, in case it was him.

@56
withers: That night I saw your picture. I wrote that comment, and roped the hole so nobody else would fall.

# Why only the player heard him (chapter 11): the player's shout in the shaft answered the call.
@57
player: He said I'm the only one who ever heard him. I'm the only one who ever answered you.

# "Awful" is his word, once: the boy talked like his father.
@58
withers: Then I can put the shovel down now, and be at peace. It's been an awful long time.

# The call again, whole this time, the third note finished, and nobody we can see whistling it.
@59 close
sound sfx_whistle

@60 exit myroom_chapter_16
