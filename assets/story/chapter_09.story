# Chapter 9: the night of 2 January at the Powder Keg, from nine until last call at two.
# The comment on the hole picture at the bar; the first drink; the group photo; the dance
# with Chris or Sophia and the kiss; plans for spring; Adam and Lily on the floor; the old
# photograph of the Hollister crew by the coat hooks. Lily ends the night very drunk.
# Everything after frame 30 must read true with either partner and after any drink:
# a player who ordered iced water is sober at two.
chapter 9
title "  Last Call"
music bgm_party

@0
backdrop 16
story: After dinner and a detour for warmer coats, the Powder Keg swallows you whole: heat, bass, and a disco ball the size of a beach ball.

@1
Lily: A real DISCO BALL! I'm moving in, forward my mail!

@2
Chris: That is a serious disco ball. Adam, didn't you pack one of those?

@3
Adam: I did. It's in my coat pocket, and it's taking this very personally.

@4
Anna: Floor's empty. Somebody go be embarrassing first.

# Sophia's answer looks at her romance score alone.
@5
if sophia_love <= 0
Sophia: Me! Lily, you and me, right now, and you are not allowed to say no!
if sophia_love >= 1
Sophia: Me! And I'm picking my partner, so will you dance with me, {name}?

# Shared by both versions of frame 5.
@6
player: Save me a dance, okay? I need a drink before anyone sees me try.

@7
story: Sophia drags Lily off under the disco ball, already singing, and you squeeze up to the bar with the others.

# The cold note carried over from dinner.
@8
story: While you wait, you check your phone. The comment is still there, and its faceless account follows exactly one person: you.

@9 choice
player: Just some troll, forget it. So, what am I drinking tonight?
option A: A shot of something strong. Go big!
option B: Whatever seasonal beer they have on tap.
option C: Just iced water for now, please.

@10 reply
if choice A
Adam: A legend's order! One, though, champ, and then water, or Lily carries YOU home.
if choice B
Chris: Good call. The winter ale here tastes like somebody brewed it in a gingerbread house.
if choice C
player: Iced water for me. I've already fallen into one hole this week.

# From here on, every line must hold after a shot, a beer or iced water.
@11
story: You claim a corner booth just as Sophia and Lily tumble in from the dance floor, pink and out of breath.

@12
Chris: Glasses up, whatever's in them. To all six of us, still in one piece.

@13
Lily: And to NO MORE HOLES! I love you all, and I'm going to cry into my second blue drink.

@14
Sophia: Photo! Everybody squeeze in, and if anybody blinks, we're taking another one!

@15
story: Six faces crush together in the glitter of the disco ball, and you start typing a caption for Glimmer.

@16
followers
player: And the caption: "Six friends, one disco ball, no regrets yet."

@17
Anna: I'm mid-sip in that, and Adam is doing bunny ears behind my head. Delete it.

@18
story: Then the DJ turns the lights down low, and people start drifting onto the floor in pairs.

@19
Adam: Lights down, champ. In my professional opinion, that's what we call a window.

@20
story: Across the booth, Chris is grinning at the dance floor, and Sophia is drumming on the table to the beat.

@21 choice
story: The floor is filling up fast. Who do you ask to dance?
option A: Chris, before I lose my nerve.
option B: Sophia. I've wanted this dance all night.

@22 reply
if choice A
player: Chris, dance with me, before I lose my nerve? I'll only step on your feet a little.
if choice B
player: Sophia, you saved me that dance, right? I've waited all night to collect.

# The dance, told twice: Chris (A) and Sophia (B), the same beats, each partner in their own way:
# the close dance at 26, the slow song at 27.
# Frame 25: the lead who was not chosen is happy for the player, never jealous.
@23
if choice A
Chris: I was hoping you'd ask. Come on, before the song changes its mind.
if choice B
Sophia: About TIME! I saved it, babe, and I was about to drag you out there myself!

@24
if choice A
story: Chris takes your hand, and the two of you weave through the crowd to the middle of the floor.
if choice B
story: Sophia grabs your hand and tows you into the crowd, elbows first, all the way to the middle of the floor.

@25
if choice A
story: Over at the booth, Sophia waves off the dance you owe her and whoops at you with Lily.
if choice B
story: Over at the booth, Chris is laughing with Lily, and both of them whoop at you over the music.

@26
if choice A
story: Chris pulls you in and dances the way he boards, loose and grinning, and he never once lets go of your hand.
if choice B
story: Sophia pulls you close and sings every word into your shoulder, most of them invented.

@27
if choice A
story: The song turns slow, and Chris stops showing off. Up close, he's as steady as his voice was, calling down that hole to you.
if choice B
story: The song turns slow, and Sophia stops singing. For once in her life, she has nothing to say.

@28
if choice A
player: You told me you dance better on a snowboard. You lied.
if choice B
player: Every song's your song, Sophia. This is the first one you've let me have.

@29
if choice A
story: Chris laughs, low and close, and kisses you as the last chorus fades.
if choice B
story: Sophia lifts her head from your shoulder and kisses you, right on the last chorus.

@30
if choice A
Chris: Turns out I dance fine off a board. I just needed the right partner.
if choice B
Sophia: Kindergarten me would be SCREAMING right now. Best dance of the whole break, babe!

# Shared again: true with either partner, and whatever was ordered at the bar.
@31
story: Back at the booth a fresh round waits, water included, and Lily is wolf-whistling through two fingers.

@32
Lily: You two, that was a MOVIE! I'm not crying, it's the disco ball!

@33
Anna: Very discreet. Only the entire bar saw.

@34
Adam: A toast, legends: to the DJ. One slow song, and look at this table now.

@35
Sophia: Okay, genius idea: we do this again in the spring! Same six of us, more sun, and nobody falls into anything!

@36
story: The spring plan grows with every round: a weekend, then a beach house, then a boat none of you can afford.

@37
Chris: Count me in. I'll cook on the boat, as long as somebody else steers it.

@38
Adam: Lil, this one's our song now, and no puns, I swear. Just dance with me.

@39
Anna: Their song. They've had it eleven seconds, and I already know the words.

@40
player: Come on, Anna. Group dance, and nobody gets left at the booth tonight.

@41
Lily: ANNA'S DANCING! Somebody film this, she'll deny it tomorrow!

@42
Adam: Two o'clock, legends, and that's last call. Lil had hers about three calls ago.

# The Hollister crew photograph: a plant only. Nobody explains it.
@43
story: By the coat hooks hangs an old photo of young miners, every one holding a lamp. Its label reads HOLLISTER CREW, LAST WINTER BEFORE CLOSING.

@44
player: Danny's dad worked the mine, right? He could be in this picture.

@45
Sophia: Babe, you've been staring at those miners for a full minute. Lily is trying to hug the bouncer!

@46
Lily: I'm totally FINE, so who's carrying me home? Not past those miners, oh my God, they're all STARING!

@47 close

@48 exit myroom_chapter_10
