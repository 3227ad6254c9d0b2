chapter 2
title " Regression"
music bgm_possible
@0
if sophia_love = 0 and chris_love > 0 and anna_love <= 0 and sophia_friend >= 0 and chris_friend = 0 and anna_friend = 0 and popularity = 0 and followers = 0
story: Line.
if sophia_love = 1 and chris_love > 1 and anna_love <= 1 and sophia_friend >= 1 and chris_friend = 1 and anna_friend = 1 and popularity = 1 and followers = 1
story: Line.
if sophia_love = 2 and chris_love > 2 and anna_love <= 2 and sophia_friend >= 2 and chris_friend = 2 and anna_friend = 2 and popularity = 2 and followers = 2
story: Line.
if sophia_love = 3 and chris_love > 3 and anna_love <= 3 and sophia_friend >= 3 and chris_friend = 3 and anna_friend = 3 and popularity = 3 and followers = 3
story: Line.
if sophia_love = 4 and chris_love > 4 and anna_love <= 4 and sophia_friend >= 4 and chris_friend = 4 and anna_friend = 4 and popularity = 4 and followers = 4
story: Line.
if sophia_love = 5 and chris_love > 5 and anna_love <= 5 and sophia_friend >= 5 and chris_friend = 5 and anna_friend = 5 and popularity = 5 and followers = 5
story: Line.
if sophia_love = 6 and chris_love > 6 and anna_love <= 6 and sophia_friend >= 6 and chris_friend = 6 and anna_friend = 6 and popularity = 6 and followers = 6
story: Line.
if sophia_love = 7 and chris_love > 7 and anna_love <= 7 and sophia_friend >= 7 and chris_friend = 7 and anna_friend = 7 and popularity = 7 and followers = 7
story: Line.
if sophia_love = 8 and chris_love > 8 and anna_love <= 8 and sophia_friend >= 8 and chris_friend = 8 and anna_friend = 8 and popularity = 8 and followers = 8
story: Line.
if sophia_love = 9 and chris_love > 9 and anna_love <= 9 and sophia_friend >= 9 and chris_friend = 9 and anna_friend = 9 and popularity = 9 and followers = 9
story: Line.
if sophia_love = 10 and chris_love > 10 and anna_love <= 10 and sophia_friend >= 10 and chris_friend = 10 and anna_friend = 10 and popularity = 10 and followers = 10
story: Line.
if sophia_love = 11 and chris_love > 11 and anna_love <= 11 and sophia_friend >= 11 and chris_friend = 11 and anna_friend = 11 and popularity = 11 and followers = 11
story: Line.
if sophia_love = 12 and chris_love > 12 and anna_love <= 12 and sophia_friend >= 12 and chris_friend = 12 and anna_friend = 12 and popularity = 12 and followers = 12
story: Line.
if sophia_love = 13 and chris_love > 13 and anna_love <= 13 and sophia_friend >= 13 and chris_friend = 13 and anna_friend = 13 and popularity = 13 and followers = 13
story: Line.
if sophia_love = 14 and chris_love > 14 and anna_love <= 14 and sophia_friend >= 14 and chris_friend = 14 and anna_friend = 14 and popularity = 14 and followers = 14
story: Line.
if sophia_love = 15 and chris_love > 15 and anna_love <= 15 and sophia_friend >= 15 and chris_friend = 15 and anna_friend = 15 and popularity = 15 and followers = 15
story: Line.
if sophia_love = 16 and chris_love > 16 and anna_love <= 16 and sophia_friend >= 16 and chris_friend = 16 and anna_friend = 16 and popularity = 16 and followers = 16
story: Line.
if sophia_love = 17 and chris_love > 17 and anna_love <= 17 and sophia_friend >= 17 and chris_friend = 17 and anna_friend = 17 and popularity = 17 and followers = 17
story: Line.
if sophia_love = 18 and chris_love > 18 and anna_love <= 18 and sophia_friend >= 18 and chris_friend = 18 and anna_friend = 18 and popularity = 18 and followers = 18
story: Line.
if sophia_love = 19 and chris_love > 19 and anna_love <= 19 and sophia_friend >= 19 and chris_friend = 19 and anna_friend = 19 and popularity = 19 and followers = 19
story: Line.
if sophia_love = 20 and chris_love > 20 and anna_love <= 20 and sophia_friend >= 20 and chris_friend = 20 and anna_friend = 20 and popularity = 20 and followers = 20
story: Line.
if sophia_love = 21 and chris_love > 21 and anna_love <= 21 and sophia_friend >= 21 and chris_friend = 21 and anna_friend = 21 and popularity = 21 and followers = 21
story: Line.
if sophia_love = 22 and chris_love > 22 and anna_love <= 22 and sophia_friend >= 22 and chris_friend = 22 and anna_friend = 22 and popularity = 22 and followers = 22
story: Line.
if sophia_love = 23 and chris_love > 23 and anna_love <= 23 and sophia_friend >= 23 and chris_friend = 23 and anna_friend = 23 and popularity = 23 and followers = 23
story: Line.
if sophia_love = 24 and chris_love > 24 and anna_love <= 24 and sophia_friend >= 24 and chris_friend = 24 and anna_friend = 24 and popularity = 24 and followers = 24
story: Line.
if sophia_love = 25 and chris_love > 25 and anna_love <= 25 and sophia_friend >= 25 and chris_friend = 25 and anna_friend = 25 and popularity = 25 and followers = 25
story: Line.
if sophia_love = 26 and chris_love > 26 and anna_love <= 26 and sophia_friend >= 26 and chris_friend = 26 and anna_friend = 26 and popularity = 26 and followers = 26
story: Line.
if sophia_love = 27 and chris_love > 27 and anna_love <= 27 and sophia_friend >= 27 and chris_friend = 27 and anna_friend = 27 and popularity = 27 and followers = 27
story: Line.
if sophia_love = 28 and chris_love > 28 and anna_love <= 28 and sophia_friend >= 28 and chris_friend = 28 and anna_friend = 28 and popularity = 28 and followers = 28
story: Line.
if sophia_love = 29 and chris_love > 29 and anna_love <= 29 and sophia_friend >= 29 and chris_friend = 29 and anna_friend = 29 and popularity = 29 and followers = 29
story: Line.
if sophia_love = 30 and chris_love > 30 and anna_love <= 30 and sophia_friend >= 30 and chris_friend = 30 and anna_friend = 30 and popularity = 30 and followers = 30
story: Line.
if sophia_love = 31 and chris_love > 31 and anna_love <= 31 and sophia_friend >= 31 and chris_friend = 31 and anna_friend = 31 and popularity = 31 and followers = 31
story: Line.
if sophia_love = 32 and chris_love > 32 and anna_love <= 32 and sophia_friend >= 32 and chris_friend = 32 and anna_friend = 32 and popularity = 32 and followers = 32
story: Line.
if sophia_love = 33 and chris_love > 33 and anna_love <= 33 and sophia_friend >= 33 and chris_friend = 33 and anna_friend = 33 and popularity = 33 and followers = 33
story: Line.
if sophia_love = 34 and chris_love > 34 and anna_love <= 34 and sophia_friend >= 34 and chris_friend = 34 and anna_friend = 34 and popularity = 34 and followers = 34
story: Line.
if sophia_love = 35 and chris_love > 35 and anna_love <= 35 and sophia_friend >= 35 and chris_friend = 35 and anna_friend = 35 and popularity = 35 and followers = 35
story: Line.
if sophia_love = 36 and chris_love > 36 and anna_love <= 36 and sophia_friend >= 36 and chris_friend = 36 and anna_friend = 36 and popularity = 36 and followers = 36
story: Line.
if sophia_love = 37 and chris_love > 37 and anna_love <= 37 and sophia_friend >= 37 and chris_friend = 37 and anna_friend = 37 and popularity = 37 and followers = 37
story: Line.
if sophia_love = 38 and chris_love > 38 and anna_love <= 38 and sophia_friend >= 38 and chris_friend = 38 and anna_friend = 38 and popularity = 38 and followers = 38
story: Line.
if sophia_love = 39 and chris_love > 39 and anna_love <= 39 and sophia_friend >= 39 and chris_friend = 39 and anna_friend = 39 and popularity = 39 and followers = 39
story: Line.
@1 close
@2 exit myroom_chapter_03
