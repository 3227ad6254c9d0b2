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
# A Sophia with a score of her own asks first (frame 5) and is promised the first slow song;
# that promise is what the dance, the booth and the spring plan look back at.
chapter 9
title "  Last Call"
music bgm_party

@0
backdrop 16
story: The Powder Keg swallows you whole. Heat, bass, and a disco ball the size of a beach ball.

@1
Lily: A disco ball! After this morning, I need glitter and loud music, immediately.

@2
Chris: It's hanging off one hook, though. I'm sitting on the far side of it.

@3
Adam: Relax, I brought a spare. It's in my coat pocket, and it's jealous.

@4
Anna: Floor's empty. Somebody go be embarrassing first.

# Sophia's answer looks at her romance score alone: a player who flirted with her or kissed
# her is asked first, and says yes, for the first slow song.
@5
if sophia_love <= 0
Sophia: Me, and Lily's coming with me. Nobody dances alone on my watch.
if sophia_love >= 1
Sophia: Me. But I'm picking my partner, so will you dance with me, {name}?

@6
if sophia_love <= 0
player: Go! I'll get the drinks in and film the evidence.
if sophia_love >= 1
player: Yes. The first slow song is yours, once I've got a drink in me.

# The photograph is planted here and paid off at the coats, frames 43 and 44.
@7
if sophia_love <= 0
story: Sophia tows Lily off under the disco ball. You hang the coats under an old photograph.
if sophia_love >= 1
story: Sophia grins, but Lily drags her off first. You hang the coats under an old photograph.

# A plain old photograph: a label, a crew. At the coats (43) the player notices the lamps,
# and one face: third from the left, a scar through one eyebrow. No name; the player sees the
# same scar on the man at the hole (chapter 11) and says "Third from the left" in the pit.
@8
story: A yellowed label: HOLLISTER CREW, LAST WINTER BEFORE CLOSING. Twenty young men squint into a flash.

@9 choice
player: I fell down their mine this morning, so I owe them a drink. What am I having?
option A: A shot of something strong. Go big!
option B: Whatever seasonal beer they have on tap.
option C: Just iced water for now, please.

@10 reply
if choice A
Adam: Big move. One, though, then water, or Lil carries you home.
if choice B
Chris: Good call, it tastes like gingerbread. Just the one for me: somebody has to walk Lily home.
if choice C
player: Iced water, please. This morning was enough excitement for one day.

@11
story: You claim the corner booth as Sophia and Lily tumble in off the floor, out of breath.

# The toast, the photo and the feeling before the dance remember the drink, and each drink
# shows a friend: Adam looking out for the player, Chris keeping count, Anna's untouched glass.
@12
if choice A
Chris: Glasses up, even the empty one. To all six of us, still in one piece.
if choice B
Chris: Glasses up, and go slow on that ale. To all six of us, still in one piece.
if choice C
Chris: Glasses up, and water counts. To all six of us, still in one piece.

@13
Lily: To no more holes! I was so scared this morning, I need a second blue drink already.

@14
Sophia: Photo! Everybody squeeze in, and whoever blinks buys the fries.

@15
if choice A
story: Six faces crush together under the disco ball, yours still pink from the shot.
if choice B
story: Six faces crush together under the disco ball, yours with a foam mustache.
if choice C
story: Six faces crush together under the disco ball, your iced water held up like a torch.

@16
followers
player: And the caption: "Six friends, one disco ball, no regrets yet."

@17
Anna: I'm mid-sip, with Adam's bunny ears behind my head. Delete it.

# The cold note carried over from dinner.
@18
story: You check the account with no face again. It follows exactly one person, and it's you.

@19
Adam: Phone down, champ. The lights just went low, and that's a sign.

@20
if choice A
story: The shot leaves a small, brave fire in your chest. Adam slides you a water, saying nothing.
if choice B
story: The ale sits warm in your cheeks: half gingerbread, half courage. Chris is still on his first.
if choice C
story: Stone sober, you notice everything: the low lights, the pairs, Anna's untouched drink.

# The captions look at the scores before the dance: a partner with none is asked as a friend,
# a partner with one of their own as more. Sophia with a score was promised the slow song.
@21 choice
if sophia_love <= 0 and chris_love <= 0
story: Chris is grinning at the floor, Sophia drumming on the table. Who do you ask to dance?
option A: Chris. One dance, just as friends.
option B: Sophia. Best friends get the first dance.
if sophia_love >= 1 and chris_love <= 0
story: Chris is grinning at the floor, Sophia drumming on the table. Who do you ask to dance?
option A: Chris. One dance, just as friends.
option B: Sophia. I promised her the slow song.
if sophia_love <= 0 and chris_love >= 1
story: Chris is grinning at the floor, Sophia drumming on the table. Who do you ask to dance?
option A: Chris. I've wanted this dance all night.
option B: Sophia. Best friends get the first dance.
if sophia_love >= 1 and chris_love >= 1
story: Chris is grinning at the floor, Sophia drumming on the table. Who do you ask to dance?
option A: Chris. I've wanted this dance all night.
option B: Sophia. I promised her the slow song.

# The score already counts the dance here, so 2 or more is a partner who had a score before.
# Sophia at 2 or more is the one promised the slow song at frame 6.
@22 reply
if choice A and chris_love >= 2 and sophia_love = 0
player: Chris, dance with me? I've wanted to ask you all night.
if choice A and chris_love >= 2 and sophia_love >= 1
player: Chris, dance with me? I owe Sophia a song, but I've wanted this one all night.
if choice A and chris_love <= 1 and sophia_love = 0
player: Chris, one dance, as friends? I'll only step on your feet a little.
if choice A and chris_love <= 1 and sophia_love >= 1
player: Chris, one dance as friends? I still owe Sophia a song, I promised.
if choice B and sophia_love >= 2
player: Sophia? I promised you the first slow song, and I think it's coming.
if choice B and sophia_love <= 1
player: Sophia, dance with me? Lily's had you long enough.

# The dance, told four ways: Chris (A) or Sophia (B), as a romance (the partner's score 2 or
# more) or as friends. Frame 25 is the lead who was not chosen: it visibly costs them only
# where both scores are 2 or more, a real triangle; otherwise a look or a joke. They joke
# about it later (35 and 37) on the same terms.
@23
if choice A and chris_love >= 2
Chris: I was hoping you'd ask. Come on, before the song changes its mind.
if choice A and chris_love <= 1
Chris: Sure. Fair warning, that floor's icier than the blue run, and I've got one move.
if choice B and sophia_love >= 2
Sophia: About time! I was about to drag you out there myself.
if choice B and sophia_love <= 1
Sophia: Yes! Finally, a partner who won't judge my lyrics.

@24
if choice A
story: Chris takes your hand and clears a path through the crowd, like breaking trail in snow.
if choice B
story: Sophia grabs your hand and tows you into the crowd, elbows first.

@25
if choice A and sophia_love <= 0
story: At the booth, Sophia and Lily whoop at you over the music, both waving napkins.
if choice A and sophia_love = 1
story: At the booth, Sophia whoops with Lily, then taps her wrist at you: you still owe her a song.
if choice A and sophia_love >= 2 and chris_love <= 1
story: At the booth, Sophia whoops with Lily, then taps her wrist at you: you still owe her a song.
if choice A and sophia_love >= 2 and chris_love >= 2
story: At the booth, Sophia cheers with Lily. Then she looks into her drink, and stays there.
if choice B and chris_love <= 0
story: At the booth, Chris is laughing with Lily, and both of them whoop at you.
if choice B and chris_love = 1
story: At the booth, Chris cheers with the others, and salutes you with his glass.
if choice B and chris_love >= 2 and sophia_love <= 1
story: At the booth, Chris cheers with the others, then catches your eye and grins.
if choice B and chris_love >= 2 and sophia_love >= 2
story: At the booth, Chris cheers with the others, then turns his glass slowly and doesn't look up.

@26
if choice A and chris_love >= 2
story: Chris dances the way he boards, loose and grinning, never once letting go of your hand.
if choice A and chris_love <= 1
story: Chris dances the way he boards, all knees, narrating his wipeouts like a weather report.
if choice B and sophia_love >= 2
story: Sophia pulls you close and sings into your shoulder, most of the words invented.
if choice B and sophia_love <= 1
story: Sophia sings every word at you, most of them invented, one of them about fries.

@27
if choice A and chris_love >= 2
story: The song turns slow. Up close, Chris is as steady as his voice was down that hole.
if choice A and chris_love <= 1
story: The song turns slow. Chris holds you at arm's length, like a box marked fragile, and sways.
if choice B and sophia_love >= 2
story: The song turns slow, and Sophia stops singing. For once, she has nothing to say.
if choice B and sophia_love <= 1
story: The song turns slow. Sophia rests her chin on your shoulder, like at every school dance.

@28
if choice A and chris_love >= 2
player: You never told me you could dance off a board, Chris.
if choice A and chris_love <= 1
player: Arm's length, Chris? I fell down one hole, I'm not made of glass.
if choice B and sophia_love >= 2
player: You asked first, Sophia. Sorry I made you wait a whole drink.
if choice B and sophia_love <= 1
player: Sophia, you've made up the words to this one since kindergarten.

@29
if choice A and chris_love >= 2
story: Chris laughs, low and close, and kisses you as the last chorus fades.
if choice A and chris_love <= 1
story: Chris laughs and spins you under his arm, and you both nearly take out the DJ.
if choice B and sophia_love >= 2
story: Sophia lifts her head from your shoulder and kisses you, right on the last chorus.
if choice B and sophia_love <= 1
story: Sophia laughs so hard she snorts, then dips you on the last chorus, badly.

@30
if choice A and chris_love >= 2
Chris: Turns out I dance fine off a board. I just needed the right partner.
if choice A and chris_love <= 1
Chris: Best wipeout of my life. Nobody got hurt, which is all I ask of a floor.
if choice B and sophia_love >= 2
Sophia: Worth the wait. Kindergarten me would be screaming right now.
if choice B and sophia_love <= 1
Sophia: Dip of the century. Same time next song?

# The booth, told four ways: who danced, and whether it ended in a kiss.
@31
if choice A and chris_love >= 2
story: Back at the booth, Lily wolf-whistles through two fingers. Chris has gone red to the ears.
if choice A and chris_love <= 1
story: Back at the booth, Lily gives you a standing ovation, on the seat. Chris bows to the DJ.
if choice B and sophia_love >= 2
story: Back at the booth, Lily wolf-whistles through two fingers. Sophia, for once, skips the bow.
if choice B and sophia_love <= 1
story: Back at the booth, Lily gives you a standing ovation on the seat. Sophia curtsies with a fry.

@32
if choice A and chris_love >= 2
Lily: Chris, Mister Safety Briefing himself! Somebody hand me a napkin.
if choice A and chris_love <= 1
Lily: Chris nearly took out the DJ, and it was beautiful. I cried a little.
if choice B and sophia_love >= 2
Lily: Since kindergarten, and it took a disco ball? I'm not crying, you're crying.
if choice B and sophia_love <= 1
Lily: That dip, Sophia! I've never seen anybody that close to the floor on purpose.

@33
if choice A and chris_love >= 2
Anna: Very discreet. Only the entire bar saw, and he still can't stop smiling.
if choice A and chris_love <= 1
Anna: Very graceful. Chris apologized to the floor twice, I counted.
if choice B and sophia_love >= 2
Anna: Very discreet. And Sophia's gone quiet, which I have never once seen.
if choice B and sophia_love <= 1
Anna: Very graceful. She's already planning the encore, so stretch.

@34
if choice A and chris_love >= 2
Adam: A toast to the DJ. One slow song, and Chris forgot to check the fire exits.
if choice A and chris_love <= 1
Adam: A toast to Chris's knees, who gave everything out there.
if choice B and sophia_love >= 2
Adam: A toast to the DJ. One slow song, and Sophia forgot her fries.
if choice B and sophia_love <= 1
Adam: A toast to the DJ, who played one slow song and got a stunt show.

# Sophia, passed over after she asked first: a joke about the promised slow song; only where
# Chris's score is 2 or more as well does the joke have a bruise in it.
@35
if choice A and sophia_love = 1
Sophia: New plan: spring, all six of us. And I'm collecting that slow song you promised me.
if choice A and sophia_love >= 2 and chris_love <= 1
Sophia: New plan: spring, all six of us. And I'm collecting that slow song you promised me.
if choice A and sophia_love >= 2 and chris_love >= 2
Sophia: New plan: spring, all six of us. Next time I won't ask first, I'll just take the dance.
if choice A and sophia_love <= 0
Sophia: New plan: spring, all six of us! More sun, more fries, nobody falls into anything.
if choice B
Sophia: Genius idea: spring, all six of us! More sun, more fries, nobody falls into anything.

@36
story: The spring plan grows with every round. A weekend, a beach house, a boat nobody can afford.

# Chris, passed over with a score of his own, the same way.
@37
if choice B and chris_love = 1
Chris: Count me in. I'll cook on the boat, and judge the dancing from the galley.
if choice B and chris_love >= 2 and sophia_love <= 1
Chris: Count me in. I'll cook on the boat, and I'm calling the first slow song now.
if choice B and chris_love >= 2 and sophia_love >= 2
Chris: Count me in. And on that boat, I'm asking you to dance before anybody else can.
if choice B and chris_love <= 0
Chris: Count me in. I'll cook on the boat, as long as somebody else steers it.
if choice A
Chris: Count me in. I'll cook on the boat, as long as somebody else steers it.

# Anna's worry: Adam and Lily. A player who flirted with her on the path gets her alone at the
# bar, and Lily notices. So does a partner who was kissed a song ago: Adam reports the look.
@38
Adam: Lil, dance with me? No puns, I swear, just this one song.

# After a kiss on the last chorus, Anna saw it and asks only for company, and the player is
# warm and plain about it: a friend's walk to the bar, no flirting back.
@39
if anna_love <= 0
Anna: Their song. They've had it eleven seconds, and I already know the words.
if anna_love >= 1 and choice A and chris_love >= 2
Anna: Walk me to the bar for a refill? Just walking, I saw the last chorus.
if anna_love >= 1 and choice B and sophia_love >= 2
Anna: Walk me to the bar for a refill? Just walking, I saw the last chorus.
if anna_love >= 1 and choice A and chris_love <= 1
Anna: Their song's eleven seconds old, and I need a refill. Coming, movie star?
if anna_love >= 1 and choice B and sophia_love <= 1
Anna: Their song's eleven seconds old, and I need a refill. Coming, movie star?

@40
if anna_love <= 0
player: Come on, Anna, group dance. Nobody gets left at the booth tonight.
if anna_love >= 1 and choice A and chris_love >= 2
player: Happily, Anna, just the walk. My heart's had a big enough night.
if anna_love >= 1 and choice B and sophia_love >= 2
player: Happily, Anna, just the walk. My heart's had a big enough night.
if anna_love >= 1 and choice A and chris_love <= 1
player: Just us at the bar? Careful, Anna, or people will think my line worked.
if anna_love >= 1 and choice B and sophia_love <= 1
player: Just us at the bar? Careful, Anna, or people will think my line worked.

@41
if anna_love <= 0
Lily: Anna's dancing! Somebody film this, she'll deny it tomorrow!
if anna_love >= 1 and choice A and chris_love >= 2
Lily: Anna's being nice to somebody, out loud, at the bar? Somebody film this!
if anna_love >= 1 and choice B and sophia_love >= 2
Lily: Anna's being nice to somebody, out loud, at the bar? Somebody film this!
if anna_love >= 1 and choice A and chris_love <= 1
Lily: Wait, is Anna flirting with you, at the bar? Somebody film this, she'll deny it!
if anna_love >= 1 and choice B and sophia_love <= 1
Lily: Wait, is Anna flirting with you, at the bar? Somebody film this, she'll deny it!

@42
if anna_love <= 0
Adam: Two o'clock, legends, and that's last call. Lil had hers about three calls ago.
if anna_love >= 1 and choice A and chris_love >= 2
Adam: Two o'clock, last call. And Chris is watching that bar like it's avalanche terrain.
if anna_love >= 1 and choice A and chris_love <= 1
Adam: Two o'clock, and that's last call. Lil had hers about three calls ago.
if anna_love >= 1 and choice B and sophia_love >= 2
Adam: Two o'clock, last call. And Sophia's stopped eating her fries, which is never good.
if anna_love >= 1 and choice B and sophia_love <= 1
Adam: Two o'clock, and that's last call. Lil had hers about three calls ago.

# The turn: the lamps in the photograph are the lanterns the player saw in the mine.
# An observation about the lamps only: nobody guesses who lit them.
@43
story: At the coats you look again. A caged lamp in every hand; third from the left, a scar through one eyebrow.

@44
player: Those are the lanterns from the tunnel. Whoever lit them used the mine's own lamps.

@45
if sophia_love >= 2
Sophia: Then tomorrow we find out who. Right now, babe, Lily is trying to hug the bouncer.
if sophia_love <= 1
Sophia: Then tomorrow we find out who. Right now, Lily is trying to hug the bouncer.

@46
Lily: I'm totally fine, so who's carrying me home? Not past the miners, they're all STARING.

@47 close

@48 exit myroom_chapter_10
