# Chapter 1: home for the winter break, fries with Sophia at Rusty's on the evening of
# 28 December, the ski-trip plan, the first post on Glimmer, and one cabin review.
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
story: On the twenty-eighth you call Sophia, and by eight you're under Rusty's neon sign, still missing its R.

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

@14
if choice A
Sophia: Eleven? He's cheating, so next time bring me, and I'll eat his kings.
if choice B
Sophia: I do NOT snort! But keep talking like that and I might even share my fries.

@15
Sophia: Listen: I have a genius idea, and you are not allowed to say no.

@16
player: Your last genius idea got us banned from a trampoline park. Go on.

@17
Sophia: A ski trip on New Year's Day, with the whole dorm crew! Chris, Anna, Lily and Adam already said yes.

@18
player: All six of us, on student budgets? Where, a tent?

@19
Sophia: A cabin at a ski resort, already booked! It's cheap because it's way out in the woods: cozy, babe, not creepy.

@20
story: She holds out her phone: a stone fireplace, and through the window beside it, one small light high on a dark mountain.

@21
Sophia: See? Fireplace, snow, and not one neighbor on the whole ridge: marshmallow heaven!

@22
story: Before you can answer, she snatches your phone off the table and scrolls, appalled.

@23
player: Hey! There are forty unread messages from my aunt in there!

@24
Sophia: You STILL don't have Glimmer? I'm signing you up, right now.

@25
player: Great. Now my aunt can send me forty messages in public.

@26
Sophia: She'll follow you before you finish your fries. Chris posts pancakes, Lily posts literally everything, and there, you're in!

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
story: You caption it "Hostage situation, send fries" and post it, and the first like lands before you can put the phone down.

@34
Sophia: Me, a kidnapper? Rude, but fine: New Year's Eve, same table, and don't you dare be late.

@35
player: Me, late? I'll be here before your first basket is gone.

@36
Sophia: Nobody is that fast! Love you, goof, and drive safe, the roads are awful.

@37
backdrop 0
story: At home you tell your parents about the trip, and they make you promise to call every single day. Your mom makes you say it twice.

@38
story: In bed you scroll the cabin's reviews: five stars, five stars, five stars. Then one star, and five words: "Don't walk out after dark."

@39 close

@40 exit myroom_chapter_02
