# Chapter 1: home for the winter break, fries with Sophia at Rusty's on the evening of
# 28 December. The chapter's turn is the booking: Sophia books the cabin at the table, and
# its listing photo shows one light high on a dark mountain. The pull is the one-star review.
#
# Sophia's voice comes from what she notices (the fries, the people, the plan) and what she
# wants (all six together); no "babe" in this scene. The promise to call home every day is
# made at 37: the player forgets it on 1 January and keeps it from 2 January on.
chapter 1
title " Back Home for Winter"
music bgm_possible

@0
backdrop 0
story: Welcome to Midnight Whistle.#Tap anywhere to continue.

@1 look
story: Tap your portrait to change your look. Tap "Confirm" when you're done.

@2
player: Okay, looking good. Now, what was my name again, after a semester like that?

@3 name
story: Hey, {name}!

@4
story: Your first semester of college is over, and your mom still writes your name on your leftovers.

@5
story: Your old room hasn't changed: same squeaky bed, same clock ticking too loud on the shelf.

@6
story: Every night since you got home, right after dinner, your uncle beats you at checkers.

@7
story: By the fourth day of turkey sandwiches, you would sell your soul for a basket of fries.

@8
backdrop 1
story: On the twenty-eighth you call Sophia for a drink. By eight you're under Rusty's pink neon, stamping off snow.

@9
Sophia: There you are, you absolute goof! I ordered two baskets of fries, and neither of them is yours.

@10
player: I'll get a root beer, I'm driving. And I'm stealing fries the second you look away.

@11
Sophia: Touch my fries and you die! Now sit, and tell me everything: how's the family?

@12 choice
player: Everything? Where do I even start?
option A: Fine. My uncle's a checkers shark, though.
option B: Crowded, and still lonely. I missed that laugh of yours.

@13 reply
if choice A
player: Fine, but my uncle has beaten me at checkers eleven times. I need out before it's twelve.
if choice B
player: Crowded, and somehow still lonely. I missed that laugh of yours, the one with the little snort.

# Option A: she is as snowed in as the player is, which sets up the trip as the way out.
@14
if choice A
Sophia: At least you get checkers. I've shoveled our drive four times since Christmas, and it keeps coming!
if choice B
Sophia: I do NOT snort. But say that again, slower, and you can have one fry.

@15
Sophia: Listen: I have a genius idea, and you are not allowed to say no.

@16
player: Your last genius idea got us banned from a trampoline park. Go on.

@17
Sophia: Four days of skiing from New Year's Day, the whole dorm crew! Chris, Anna, Lily and Adam already said yes.

@18
player: All six of us, on student budgets? Where, a tent?

@19
Sophia: A cabin on a ridge, way out in the woods, so it's dirt cheap. It's in my cart, waiting for your yes.

# The light is Walter's lamp going up to the old workings. Sophia calls it a star; the
# player sees at 38 that it sits below the peak. Chapter 2 finds it in other winters too.
@20
story: She holds out her phone: a stone fireplace, and through the window, one small light high on a dark mountain.

@21
Sophia: All six of us by that fire! And not one neighbor on the whole ridge, so that light must be a star.

@22
story: You say yes. She books it before you've finished the word, then grabs your phone off the table, appalled.

@23
player: Hey! There are forty unread messages from my aunt in there!

@24
Sophia: You STILL don't have Glimmer? I'm signing you up, right now.

@25
player: Great. Now my aunt can send me forty messages in public.

@26
Sophia: Your aunt will follow you before your fries get cold. And... there, you're in!

@27
player: Zero followers. I've never felt so popular.

@28
Sophia: That's why your first post is us! Squeeze in, chin up, fries out.

@29
player: Fine, but if I blink, we're taking another one.

@30
Sophia: Deal! Everybody say "Sophia is always right"!

@31
story: Click: you blinked, Sophia is mid-laugh, and it's perfect anyway.

@32
Sophia: Now post it, before you write three captions and delete all of them!

@33
followers
story: You post it, captioned "Hostage situation, send fries". The first like lands before the phone hits the table.

@34
Sophia: Me, a kidnapper, rude! New Year's Eve, same table, and don't you dare be late.

@35
player: Me, late? I'll be here before your first basket is gone.

@36
Sophia: Love you, goof! Now go tell your parents, before your mom hears it from mine.

@37
backdrop 0
story: At home you tell your parents about the trip. They make you promise to call home every single day.

@38
story: In bed you zoom in on that "star": it sits below the peak. One review, one star: "Don't walk out after dark."

@39 close

@40 exit myroom_chapter_02
