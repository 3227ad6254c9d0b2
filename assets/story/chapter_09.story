# Chapter 9: the night of 2 January at the Powder Keg, from nine until last call at two.
# The Hollister crew photograph by the coat hooks, first glimpsed on the way in; the first
# drink; the group photo, and the faceless account that follows only the player; the dance
# with Chris or Sophia; spring plans; Adam and Lily on the floor, and Anna; then, at the
# coats, the photograph again: the miners' lamps are the lanterns of the mine. Lily ends the
# night very drunk.
# The drink (frame 9) is remembered while it is still the latest choice, up to frame 21.
# The dance raises the partner's score before frame 22, so a kiss is written only where that
# score is 2 or more: the player had flirted or kissed before. Otherwise it is a dance between
# friends, and every shared line after it holds for both.
chapter 9
title "  Last Call"
music bgm_party

@0
backdrop 16
story: After dinner, the Powder Keg swallows you whole: heat, bass, a disco ball the size of a beach ball.

@1
Lily: A disco ball! After this morning, I need glitter and loud music, immediately.

@2
Chris: It's hanging off one hook, though. I'm sitting on the far side of it.

@3
Adam: Relax, I brought a spare. It's in my coat pocket, and it's jealous.

@4
Anna: Floor's empty. Somebody go be embarrassing first.

# Sophia's answer looks at her romance score alone: a player who flirted with her or kissed
# her is asked first.
@5
if sophia_love <= 0
Sophia: Me! Lily, you and me, right now, and you are not allowed to say no!
if sophia_love >= 1
Sophia: Me! And I'm picking my partner, so will you dance with me, {name}?

@6
if sophia_love <= 0
player: Go! I'll get the drinks in and film the evidence.
if sophia_love >= 1
player: Save it for me? I need one drink before anyone sees me dance.

# The photograph is planted here and paid off at the coats, frames 43 and 44.
@7
if sophia_love <= 0
story: Sophia tows Lily off under the disco ball. You hang the coats by the door, under an old photograph.
if sophia_love >= 1
story: Sophia pouts for one whole second, then tows Lily off instead. You hang the coats under an old photograph.

# The wide stance is the man at the hole's, in chapter 11.
@8
story: Its label: HOLLISTER CREW, LAST WINTER BEFORE CLOSING. One young miner stands with his boots planted wide.

@9 choice
player: I fell down their mine this morning, so I owe them a drink. What am I having?
option A: A shot of something strong. Go big!
option B: Whatever seasonal beer they have on tap.
option C: Just iced water for now, please.

@10 reply
if choice A
Adam: Big move. One, though, then water, or Lil ends up carrying you home.
if choice B
Chris: Good call. The winter ale here tastes like somebody brewed it in a gingerbread house.
if choice C
player: Iced water for me. I've already fallen into one hole this week.

@11
story: You claim the corner booth as Sophia and Lily tumble in off the floor, pink and out of breath.

# The toast, the photo and the feeling before the dance remember the drink.
@12
if choice A
Chris: Glasses up, even the empty one. To all six of us, still in one piece.
if choice B
Chris: Glasses up, and go slow on that ale, it's sneaky. To all six of us, still in one piece.
if choice C
Chris: Glasses up, and water counts. To all six of us, still in one piece.

@13
Lily: To no more holes! I was so scared this morning, I'm crying into my second blue drink.

@14
Sophia: Photo! Everybody squeeze in, and whoever blinks buys the fries.

@15
if choice A
story: Six faces crush together under the disco ball, yours still pink from the shot.
if choice B
story: Six faces crush together under the disco ball, yours with a gingerbread foam mustache.
if choice C
story: Six faces crush together under the disco ball, your iced water raised like a torch.

@16
followers
player: And the caption: "Six friends, one disco ball, no regrets yet."

@17
Anna: I'm mid-sip, with Adam's bunny ears behind my head. Delete it.

# The cold note carried over from dinner.
@18
story: Between the likes, you check the account with no face again. It follows exactly one person: you.

@19
Adam: Phone down, champ. The lights just went low, and in my professional opinion, that's a window.

@20
if choice A
story: The shot has left a small, brave fire in your chest.
if choice B
story: The ale sits warm and slow in your cheeks, half gingerbread, half courage.
if choice C
story: Stone sober, you notice everything: the slow lights, the pairs, your own heartbeat.

@21 choice
story: Chris is grinning at the floor, Sophia drumming on the table. Who do you ask to dance?
option A: Chris, before I lose my nerve.
option B: Sophia. I've wanted this dance all night.

# The score already counts the dance here. Sophia at 2 or more is the player she asked
# at frame 5.
@22 reply
if choice A
player: Chris, dance with me, before I lose my nerve? I'll only step on your feet a little.
if choice B and sophia_love >= 2
player: Sophia, you saved me that dance, right? I've wanted it all night.
if choice B and sophia_love <= 1
player: Sophia, dance with me? I've wanted to all night, and Lily's had you long enough.

# The dance, told four ways: Chris (A) or Sophia (B), as a romance (the partner's score 2 or
# more) or as friends. Frame 25 is the lead who was not chosen: where they have a score of
# their own, they see it and mind a little, and joke about it later (frames 35 and 37).
@23
if choice A and chris_love >= 2
Chris: I was hoping you'd ask. Come on, before the song changes its mind.
if choice A and chris_love <= 1
Chris: On one condition: nobody films it. Come on, I've got exactly one move.
if choice B and sophia_love >= 2
Sophia: About time! I saved it, babe, and I was about to drag you out there myself.
if choice B and sophia_love <= 1
Sophia: Yes! Finally, a partner who won't judge my lyrics!

@24
if choice A
story: Chris takes your hand and clears a path through the crowd, like breaking trail in fresh snow.
if choice B
story: Sophia grabs your hand and tows you into the crowd, elbows first, all the way to the middle.

@25
if choice A and sophia_love <= 0
story: At the booth, Sophia and Lily whoop at you over the music, both waving napkins.
if choice A and sophia_love >= 1
story: At the booth, Sophia whoops with Lily. Then she looks into her drink a second longer than she needs to.
if choice B and chris_love <= 0
story: At the booth, Chris is laughing with Lily, and both of them whoop at you over the music.
if choice B and chris_love >= 1
story: At the booth, Chris cheers with the others. Then he finds something very interesting on the ceiling.

@26
if choice A and chris_love >= 2
story: Chris dances the way he boards: loose, grinning, never once letting go of your hand.
if choice A and chris_love <= 1
story: Chris dances the way he boards, all knees. He narrates his own wipeouts like a weather report.
if choice B and sophia_love >= 2
story: Sophia pulls you close and sings every word into your shoulder, most of them invented.
if choice B and sophia_love <= 1
story: Sophia sings every word at you, most of them invented, one of them about fries.

@27
if choice A and chris_love >= 2
story: When the song turns slow, Chris stops showing off. Up close, he's as steady as his voice down that hole.
if choice A and chris_love <= 1
story: The song turns slow. Chris holds you at arm's length, like a box marked FRAGILE, and sways.
if choice B and sophia_love >= 2
story: The song turns slow, and Sophia stops singing. For once in her life, she has nothing to say.
if choice B and sophia_love <= 1
story: The song turns slow. Sophia rests her chin on your shoulder, the way she has since kindergarten.

@28
if choice A and chris_love >= 2
player: You never told me you could dance off a board, Chris.
if choice A and chris_love <= 1
player: Arm's length, Chris? I fell down one hole, I'm not made of glass.
if choice B and sophia_love >= 2
player: Every song's your song, Sophia. This is the first one you've let me have.
if choice B and sophia_love <= 1
player: Sophia, you've been making up the words to this one since kindergarten.

@29
if choice A and chris_love >= 2
story: Chris laughs, low and close, and kisses you as the last chorus fades.
if choice A and chris_love <= 1
story: Chris laughs and spins you under his arm. You both nearly take out the DJ.
if choice B and sophia_love >= 2
story: Sophia lifts her head from your shoulder and kisses you, right on the last chorus.
if choice B and sophia_love <= 1
story: Sophia laughs so hard she snorts, then dips you on the last chorus, badly.

@30
if choice A and chris_love >= 2
Chris: Turns out I dance fine off a board. I just needed the right partner.
if choice A and chris_love <= 1
Chris: Best wipeout of my life. Nobody got hurt, which is all I ask of a dance floor.
if choice B and sophia_love >= 2
Sophia: Kindergarten me would be screaming right now. Best dance of the whole break.
if choice B and sophia_love <= 1
Sophia: Kindergarten us would be so proud. Same time next song?

# Shared again, in two versions: after a kiss, or after a dance between friends.
@31
if choice A and chris_love >= 2
story: Back at the booth, Lily is wolf-whistling through two fingers.
if choice A and chris_love <= 1
story: Back at the booth, Lily gives you a standing ovation, on the seat.
if choice B and sophia_love >= 2
story: Back at the booth, Lily is wolf-whistling through two fingers.
if choice B and sophia_love <= 1
story: Back at the booth, Lily gives you a standing ovation, on the seat.

@32
if choice A and chris_love >= 2
Lily: You two, that was a MOVIE! I'm not crying, it's the disco ball.
if choice A and chris_love <= 1
Lily: You two, that was a MOVIE! A comedy, but I still cried a little.
if choice B and sophia_love >= 2
Lily: You two, that was a MOVIE! I'm not crying, it's the disco ball.
if choice B and sophia_love <= 1
Lily: You two, that was a MOVIE! A comedy, but I still cried a little.

@33
if choice A and chris_love >= 2
Anna: Very discreet. Only the entire bar saw.
if choice A and chris_love <= 1
Anna: Very graceful. Only the entire bar saw.
if choice B and sophia_love >= 2
Anna: Very discreet. Only the entire bar saw.
if choice B and sophia_love <= 1
Anna: Very graceful. Only the entire bar saw.

@34
if choice A and chris_love >= 2
Adam: A toast to the DJ. One slow song, and look at this table now.
if choice A and chris_love <= 1
Adam: A toast to the DJ, who played one slow song and got a stunt show.
if choice B and sophia_love >= 2
Adam: A toast to the DJ. One slow song, and look at this table now.
if choice B and sophia_love <= 1
Adam: A toast to the DJ, who played one slow song and got a stunt show.

# Sophia, passed over for the dance with a score of her own, minds a little and says so as a joke.
@35
if choice A and sophia_love >= 1
Sophia: Genius idea: spring, same six of us. And next time I'm first on your dance card, no arguments.
if choice A and sophia_love <= 0
Sophia: Okay, genius idea: we do this again in the spring! Same six, more sun, nobody falls into anything.
if choice B
Sophia: Okay, genius idea: we do this again in the spring! Same six, more sun, nobody falls into anything.

@36
story: The spring plan grows with every round: a weekend, then a beach house, then a boat none of you can afford.

# Chris, passed over with a score of his own, the same way.
@37
if choice B and chris_love >= 1
Chris: Count me in. I'll cook on the boat, and I'm calling the first slow song now.
if choice B and chris_love <= 0
Chris: Count me in. I'll cook on the boat, as long as somebody else steers it.
if choice A
Chris: Count me in. I'll cook on the boat, as long as somebody else steers it.

# Anna's worry: Adam and Lily. A player who flirted with her on the path gets her alone at the bar.
@38
Adam: Lil, dance with me? No puns, I swear, just this one song.

@39
if anna_love <= 0
Anna: Their song. They've had it eleven seconds, and I already know the words.
if anna_love >= 1
Anna: Their song's eleven seconds old, and I need a refill. Come, if you're done being a movie.

@40
if anna_love <= 0
player: Come on, Anna. Group dance: nobody gets left at the booth tonight.
if anna_love >= 1
player: Just us at the bar? Careful, Anna, or people will think my line on the path worked.

@41
if anna_love <= 0
Lily: Anna's dancing! Somebody film this, she'll deny it tomorrow!
if anna_love >= 1
Lily: Anna's smiling, at the bar! Somebody film this, she'll deny it tomorrow!

@42
Adam: Two o'clock, legends, and that's last call. Lil had hers about three calls ago.

# The turn: the lamps in the photograph are the lanterns the player saw in the mine.
# An observation about the lamps only: nobody guesses who lit them.
@43
story: Reaching for the coats, you look at the photograph again. Every young miner holds a lamp in a wire cage.

@44
player: Those are the lanterns from the tunnel. Whoever lit them down there used the mine's own lamps.

@45
Sophia: Then tomorrow we find out who. Right now, babe, Lily is trying to hug the bouncer.

@46
Lily: I'm totally fine, so who's carrying me home? Not past those miners, they're all STARING.

@47 close

@48 exit myroom_chapter_10
