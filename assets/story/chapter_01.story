# Chapter 1: home for the winter holidays, a drink with Sophia, the ski-trip plan
# and the first post on the photo app.
chapter 1
title " Back Home for Winter"
music bgm_possible

@0
backdrop 0
story: Welcome to Midnight Whistle.#Tap anywhere to continue.

@1 look
story: Tap your portrait to change your look. Tap "Confirm" when you're done.

@2
player: Okay, looking good. Now, what do people call me these days?

@3 name
story: Hey, {name}!

@4
story: Your first semester of college is over, and you're back in your home town for the winter holidays.

@5
story: Your old room is just as you left it: the same posters, the same squeaky bed, snow piling up on the window ledge.

@6
story: Christmas passes in a blur of relatives, leftovers and the same three board games, played over and over.

@7
story: By the fourth day of turkey sandwiches, you need to get out of the house.

@8
backdrop 1
story: A few days after Christmas you call Sophia. Half an hour later, you're both at your favourite bar downtown.

@9
Sophia: There you are! Get over here, you absolute goof. I already ordered fries. Two baskets.

@10
player: Two? You know I'm only getting a handful of them, right?

@11
Sophia: Correct. Now sit. How's life back home with the family? Tell me everything!

@12 choice
player: Sophia wants to know how the days with my family have been. What do I tell her?
option A: Fine, but I'm so glad to be out of the house.
option B: Boring. I missed my favourite person.

@13 reply
if choice A
player: They're fine, but five days of board games with my uncle? Being out tonight is a huge relief.
if choice B
player: Honestly? Lonely. Nobody laughs at my jokes like you do. Also, you look amazing tonight.

@14
if choice A
Sophia: Tell me about it. It hasn't stopped snowing since I got home. I had to dig my car out TWICE today!
if choice B
Sophia: Aww, look at you, being all sweet. Careful, babe. Keep that up and I might start believing you.

@15
Sophia: Okay, but listen. I have a genius idea, and you are not allowed to say no.

@16
player: Your genius ideas are always the best ones. And the worst ones. What is it?

@17
Sophia: A ski trip! Right after New Year's. You, me and the dorm crew: Chris, Anna, Lily and Adam!

@18
player: All six of us? Where would we even stay on student budgets?

@19
Sophia: I found a cabin at a ski resort up in the mountains. It's cheap because it's way out in the woods!

@20
story: She's already holding out her phone: snowy slopes, a wooden cabin under the pines, a stone fireplace.

@21
Sophia: Look at that fireplace! Hot chocolate, marshmallows, six of us in pyjamas. Tell me that isn't perfect.

@22
story: Before you can answer, she snatches your phone off the table and frowns at the screen.

@23
player: Hey! What are you doing with my phone?

@24
Sophia: You STILL don't have the photo app? How do you even live? I'm signing you up. Right now.

@25
player: I'm going to regret this, aren't I?

@26
Sophia: Never! Everyone's on it. Chris posts pancakes, Lily posts literally everything. There, you're in!

@27
player: Great. Zero followers. I've never felt so popular.

@28
Sophia: That's why your first post is us. Squeeze in, babe. Best friends since forever, remember?

@29
player: Fine. But if I blink, we're taking another one.

@30
Sophia: Deal. Okay, everybody say "ski trip"!

@31
story: Sophia holds the phone up high. Click. Your hair is a mess and she's mid-laugh. It's perfect.

@32
Sophia: Now post it! Go on. Do it before you start overthinking the caption.

@33
followers
story: You post the picture of the two of you. Within minutes, the likes start rolling in.

@34
Sophia: See? Famous already. New Year's Eve, right here, same table. Don't you dare be late!

@35
player: Me? Late? I'll be here before you finish your first basket of fries.

@36
Sophia: Ha! Nobody is that fast. Love you, goof. Drive safe, the roads are awful.

@37
backdrop 0
story: Back home, you tell your parents about the ski trip. They make you promise to call every single day.

@38
story: That night you fall asleep to the snow ticking on the window, and the wind whistling softly through the pines.

@39 close

@40 exit myroom_chapter_02
