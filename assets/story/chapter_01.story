# Chapter 1: home for the winter break, fries with Sophia at Rusty's on the evening of
# 28 December. The chapter's turn is the booking: Sophia books the cabin at the table, and
# its listing photo shows one light high on a dark mountain, and at 22 the player sees it is
# no star: it sits on the slope, where nobody lives. The pull is the one-star review.
#
# Sophia's voice comes from what she notices (the fries, the people, the plan) and what she
# wants (all six together); one "goof" and no "babe" in this scene. The answer at 12 (checkers,
# or a flirt about her laugh) comes back at 15 and at 36. The promise to call home every day
# is made at 37: the player forgets it on 1 January and keeps it from 2 January on.
# The setup before the booking is kept to quick taps, and Sophia's news is promised at 8
# and held back at 11, so the player is waiting for something from the first minute.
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
story: First semester of college, done. Your mom still writes your name on the leftovers.

@5
story: Your old room hasn't changed. The clock on the shelf still ticks too loud.

@6
story: Every night after dinner, your uncle beats you at checkers.

@7
story: Day four of turkey sandwiches. You'd trade your soul for fries.

@8
backdrop 1
story: On the twenty-eighth you call Sophia. By eight you're under Rusty's pink neon, and she has news.

@9
Sophia: There you are, you absolute goof! Two baskets of fries, and neither is yours.

@10
player: Root beer for me, I'm driving. And I steal fries the second you look away.

@11
Sophia: Hands off, Rusty saves me the crispy ones. My news can wait: how was the family?

@12 choice
player: The family? Where do I even start?
option A: Fine. My uncle's a checkers shark, though.
option B: Crowded, and still lonely. I missed that laugh of yours.

@13 reply
if choice A
player: Fine, but my uncle has beaten me at checkers eleven times. Get me out before it's twelve.
if choice B
player: Crowded, and somehow still lonely. I missed your laugh, the one with the little snort.

# Option A: she is as snowed in as the player is, which sets up the trip as the way out.
@14
if choice A
Sophia: You get checkers. I've shoveled our drive four times, and it's still snowing!
if choice B
Sophia: I have never snorted in my life. Say that again, slower, and you can have one fry.

@15
if choice A
Sophia: Then my news is the cure. A genius idea, and you're not allowed to say no.
if choice B
Sophia: Okay, now I'm blushing, so quick, my news. I have a genius idea!

@16
player: Your last one got us banned from a trampoline park. Go on.

@17
Sophia: A ski trip, four days on a mountain from New Year's Day! Chris, Anna, Lily and Adam are in.

@18
player: All six of us, on student budgets? Where, a tent?

@19
Sophia: A cabin on a ridge, miles from anything, so it's cheap. It's in my cart, waiting for you.

# The light is Walter's lamp going up to the old workings. Sophia calls it a star; the
# player zooms in at 22 and sees it sits below the peak. Chapter 2 finds it in other winters.
@20
story: On her phone, a stone fireplace. Through its window, one small light high on a dark mountain.

@21
Sophia: All six of us by that fire! Not one neighbor on the ridge, so that light must be a star.

@22
story: You zoom in. The light sits on the dark slope below the peak, where nobody lives.

@23
player: Fine, yes, book it! But for the record, your star is parked halfway up a mountain.

@24
Sophia: Booked, and stars park where they like. Wait, you still don't have Glimmer?

@25
player: Hey, that's my phone! If I'm on there, my aunt will find me by morning.

@26
Sophia: Your aunt will follow you before my fries get cold. And... there, you're in!

@27
player: Zero followers. My uncle's checkers record has more fans than I do.

@28
Sophia: That's why your first post is us! Squeeze in, chin up, fries out.

@29
player: Fine, but if I blink, we're taking another one.

@30
Sophia: Deal! On three, say "extra ketchup" with me, one, two...

@31
story: Click. You blinked, Sophia snorted, and it's perfect anyway.

@32
Sophia: Now post it, before you write three captions and delete all of them!

@33
followers
story: You caption it "Hostage situation, send fries". The first like lands in seconds.

@34
Sophia: Me, a kidnapper, rude! New Year's Eve, same table, and don't you dare be late.

@35
player: Me, late? I'll be here before your first basket is gone.

# The answer at 12 again: the friend goes home with a plan, the flirt with a little more.
@36
if choice A
Sophia: Love you! Now go tell your parents, before your mom hears it from mine.
if choice B
Sophia: And I'm keeping that thing you said about my laugh. Now go tell your parents!

@37
backdrop 0
story: At home you tell your parents about the trip. They make you promise to call every single day.

# A real guest's complaint, dated the morning after the anniversary night: somebody went
# out for logs past midnight and heard the whistle, as the grounds keeper did carrying in
# wood her first winter. The player places it in chapter 3 (43), once the legend is told.
@38
story: In bed, one review has one star, from a January 4th: "Out for logs past midnight. Don't walk out after dark."

@39 close

@40 exit myroom_chapter_02
