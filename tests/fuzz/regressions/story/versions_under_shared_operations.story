chapter 2
title " Regression"
music bgm_possible
@0
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
sound sfx_whistle
if sophia_love = 0
story: Line 0.
if sophia_love = 1
story: Line 1.
if sophia_love = 2
story: Line 2.
if sophia_love = 3
story: Line 3.
if sophia_love = 4
story: Line 4.
if sophia_love = 5
story: Line 5.
if sophia_love = 6
story: Line 6.
if sophia_love = 7
story: Line 7.
if sophia_love = 8
story: Line 8.
if sophia_love = 9
story: Line 9.
if sophia_love = 10
story: Line 10.
if sophia_love = 11
story: Line 11.
if sophia_love = 12
story: Line 12.
if sophia_love = 13
story: Line 13.
if sophia_love = 14
story: Line 14.
if sophia_love = 15
story: Line 15.
if sophia_love = 16
story: Line 16.
if sophia_love = 17
story: Line 17.
if sophia_love = 18
story: Line 18.
if sophia_love = 19
story: Line 19.
if sophia_love = 20
story: Line 20.
if sophia_love = 21
story: Line 21.
if sophia_love = 22
story: Line 22.
if sophia_love = 23
story: Line 23.
if sophia_love = 24
story: Line 24.
if sophia_love = 25
story: Line 25.
if sophia_love = 26
story: Line 26.
if sophia_love = 27
story: Line 27.
if sophia_love = 28
story: Line 28.
if sophia_love = 29
story: Line 29.
if sophia_love = 30
story: Line 30.
if sophia_love = 31
story: Line 31.
if sophia_love = 32
story: Line 32.
if sophia_love = 33
story: Line 33.
if sophia_love = 34
story: Line 34.
if sophia_love = 35
story: Line 35.
if sophia_love = 36
story: Line 36.
if sophia_love = 37
story: Line 37.
if sophia_love = 38
story: Line 38.
if sophia_love = 39
story: Line 39.
if sophia_love = 40
story: Line 40.
if sophia_love = 41
story: Line 41.
if sophia_love = 42
story: Line 42.
if sophia_love = 43
story: Line 43.
if sophia_love = 44
story: Line 44.
if sophia_love = 45
story: Line 45.
if sophia_love = 46
story: Line 46.
if sophia_love = 47
story: Line 47.
if sophia_love = 48
story: Line 48.
if sophia_love = 49
story: Line 49.
if sophia_love = 50
story: Line 50.
if sophia_love = 51
story: Line 51.
if sophia_love = 52
story: Line 52.
if sophia_love = 53
story: Line 53.
if sophia_love = 54
story: Line 54.
if sophia_love = 55
story: Line 55.
if sophia_love = 56
story: Line 56.
if sophia_love = 57
story: Line 57.
if sophia_love = 58
story: Line 58.
if sophia_love = 59
story: Line 59.
if sophia_love = 60
story: Line 60.
if sophia_love = 61
story: Line 61.
if sophia_love = 62
story: Line 62.
if sophia_love = 63
story: Line 63.
if sophia_love = 64
story: Line 64.
if sophia_love = 65
story: Line 65.
if sophia_love = 66
story: Line 66.
if sophia_love = 67
story: Line 67.
if sophia_love = 68
story: Line 68.
if sophia_love = 69
story: Line 69.
if sophia_love = 70
story: Line 70.
if sophia_love = 71
story: Line 71.
if sophia_love = 72
story: Line 72.
if sophia_love = 73
story: Line 73.
if sophia_love = 74
story: Line 74.
if sophia_love = 75
story: Line 75.
if sophia_love = 76
story: Line 76.
if sophia_love = 77
story: Line 77.
if sophia_love = 78
story: Line 78.
if sophia_love = 79
story: Line 79.
if sophia_love = 80
story: Line 80.
if sophia_love = 81
story: Line 81.
if sophia_love = 82
story: Line 82.
if sophia_love = 83
story: Line 83.
if sophia_love = 84
story: Line 84.
if sophia_love = 85
story: Line 85.
if sophia_love = 86
story: Line 86.
if sophia_love = 87
story: Line 87.
if sophia_love = 88
story: Line 88.
if sophia_love = 89
story: Line 89.
if sophia_love = 90
story: Line 90.
if sophia_love = 91
story: Line 91.
if sophia_love = 92
story: Line 92.
if sophia_love = 93
story: Line 93.
if sophia_love = 94
story: Line 94.
if sophia_love = 95
story: Line 95.
if sophia_love = 96
story: Line 96.
if sophia_love = 97
story: Line 97.
if sophia_love = 98
story: Line 98.
if sophia_love = 99
story: Line 99.
if sophia_love = 100
story: Line 100.
if sophia_love = 101
story: Line 101.
if sophia_love = 102
story: Line 102.
if sophia_love = 103
story: Line 103.
if sophia_love = 104
story: Line 104.
if sophia_love = 105
story: Line 105.
if sophia_love = 106
story: Line 106.
if sophia_love = 107
story: Line 107.
if sophia_love = 108
story: Line 108.
if sophia_love = 109
story: Line 109.
if sophia_love = 110
story: Line 110.
if sophia_love = 111
story: Line 111.
if sophia_love = 112
story: Line 112.
if sophia_love = 113
story: Line 113.
if sophia_love = 114
story: Line 114.
if sophia_love = 115
story: Line 115.
if sophia_love = 116
story: Line 116.
if sophia_love = 117
story: Line 117.
if sophia_love = 118
story: Line 118.
if sophia_love = 119
story: Line 119.
if sophia_love = 120
story: Line 120.
if sophia_love = 121
story: Line 121.
if sophia_love = 122
story: Line 122.
if sophia_love = 123
story: Line 123.
if sophia_love = 124
story: Line 124.
if sophia_love = 125
story: Line 125.
if sophia_love = 126
story: Line 126.
if sophia_love = 127
story: Line 127.
if sophia_love = 128
story: Line 128.
if sophia_love = 129
story: Line 129.
if sophia_love = 130
story: Line 130.
if sophia_love = 131
story: Line 131.
if sophia_love = 132
story: Line 132.
if sophia_love = 133
story: Line 133.
if sophia_love = 134
story: Line 134.
if sophia_love = 135
story: Line 135.
if sophia_love = 136
story: Line 136.
if sophia_love = 137
story: Line 137.
if sophia_love = 138
story: Line 138.
if sophia_love = 139
story: Line 139.
if sophia_love = 140
story: Line 140.
if sophia_love = 141
story: Line 141.
if sophia_love = 142
story: Line 142.
if sophia_love = 143
story: Line 143.
if sophia_love = 144
story: Line 144.
if sophia_love = 145
story: Line 145.
if sophia_love = 146
story: Line 146.
if sophia_love = 147
story: Line 147.
if sophia_love = 148
story: Line 148.
if sophia_love = 149
story: Line 149.
if sophia_love = 150
story: Line 150.
if sophia_love = 151
story: Line 151.
if sophia_love = 152
story: Line 152.
if sophia_love = 153
story: Line 153.
if sophia_love = 154
story: Line 154.
if sophia_love = 155
story: Line 155.
if sophia_love = 156
story: Line 156.
if sophia_love = 157
story: Line 157.
if sophia_love = 158
story: Line 158.
if sophia_love = 159
story: Line 159.
if sophia_love = 160
story: Line 160.
if sophia_love = 161
story: Line 161.
if sophia_love = 162
story: Line 162.
if sophia_love = 163
story: Line 163.
if sophia_love = 164
story: Line 164.
if sophia_love = 165
story: Line 165.
if sophia_love = 166
story: Line 166.
if sophia_love = 167
story: Line 167.
if sophia_love = 168
story: Line 168.
if sophia_love = 169
story: Line 169.
if sophia_love = 170
story: Line 170.
if sophia_love = 171
story: Line 171.
if sophia_love = 172
story: Line 172.
if sophia_love = 173
story: Line 173.
if sophia_love = 174
story: Line 174.
if sophia_love = 175
story: Line 175.
if sophia_love = 176
story: Line 176.
if sophia_love = 177
story: Line 177.
if sophia_love = 178
story: Line 178.
if sophia_love = 179
story: Line 179.
if sophia_love = 180
story: Line 180.
if sophia_love = 181
story: Line 181.
if sophia_love = 182
story: Line 182.
if sophia_love = 183
story: Line 183.
if sophia_love = 184
story: Line 184.
if sophia_love = 185
story: Line 185.
if sophia_love = 186
story: Line 186.
if sophia_love = 187
story: Line 187.
if sophia_love = 188
story: Line 188.
if sophia_love = 189
story: Line 189.
if sophia_love = 190
story: Line 190.
if sophia_love = 191
story: Line 191.
if sophia_love = 192
story: Line 192.
if sophia_love = 193
story: Line 193.
if sophia_love = 194
story: Line 194.
if sophia_love = 195
story: Line 195.
if sophia_love = 196
story: Line 196.
if sophia_love = 197
story: Line 197.
if sophia_love = 198
story: Line 198.
if sophia_love = 199
story: Line 199.
if sophia_love = 200
story: Line 200.
if sophia_love = 201
story: Line 201.
if sophia_love = 202
story: Line 202.
if sophia_love = 203
story: Line 203.
if sophia_love = 204
story: Line 204.
if sophia_love = 205
story: Line 205.
if sophia_love = 206
story: Line 206.
if sophia_love = 207
story: Line 207.
if sophia_love = 208
story: Line 208.
if sophia_love = 209
story: Line 209.
if sophia_love = 210
story: Line 210.
if sophia_love = 211
story: Line 211.
if sophia_love = 212
story: Line 212.
if sophia_love = 213
story: Line 213.
if sophia_love = 214
story: Line 214.
if sophia_love = 215
story: Line 215.
if sophia_love = 216
story: Line 216.
if sophia_love = 217
story: Line 217.
if sophia_love = 218
story: Line 218.
if sophia_love = 219
story: Line 219.
if sophia_love = 220
story: Line 220.
if sophia_love = 221
story: Line 221.
if sophia_love = 222
story: Line 222.
if sophia_love = 223
story: Line 223.
if sophia_love = 224
story: Line 224.
if sophia_love = 225
story: Line 225.
if sophia_love = 226
story: Line 226.
if sophia_love = 227
story: Line 227.
if sophia_love = 228
story: Line 228.
if sophia_love = 229
story: Line 229.
if sophia_love = 230
story: Line 230.
if sophia_love = 231
story: Line 231.
if sophia_love = 232
story: Line 232.
if sophia_love = 233
story: Line 233.
if sophia_love = 234
story: Line 234.
if sophia_love = 235
story: Line 235.
if sophia_love = 236
story: Line 236.
if sophia_love = 237
story: Line 237.
if sophia_love = 238
story: Line 238.
if sophia_love = 239
story: Line 239.
if sophia_love = 240
story: Line 240.
if sophia_love = 241
story: Line 241.
if sophia_love = 242
story: Line 242.
if sophia_love = 243
story: Line 243.
if sophia_love = 244
story: Line 244.
if sophia_love = 245
story: Line 245.
if sophia_love = 246
story: Line 246.
if sophia_love = 247
story: Line 247.
if sophia_love = 248
story: Line 248.
if sophia_love = 249
story: Line 249.
if sophia_love = 250
story: Line 250.
if sophia_love = 251
story: Line 251.
if sophia_love = 252
story: Line 252.
if sophia_love = 253
story: Line 253.
if sophia_love = 254
story: Line 254.
if sophia_love = 255
story: Line 255.
if sophia_love = 256
story: Line 256.
if sophia_love = 257
story: Line 257.
if sophia_love = 258
story: Line 258.
if sophia_love = 259
story: Line 259.
if sophia_love = 260
story: Line 260.
if sophia_love = 261
story: Line 261.
if sophia_love = 262
story: Line 262.
if sophia_love = 263
story: Line 263.
if sophia_love = 264
story: Line 264.
if sophia_love = 265
story: Line 265.
if sophia_love = 266
story: Line 266.
if sophia_love = 267
story: Line 267.
if sophia_love = 268
story: Line 268.
if sophia_love = 269
story: Line 269.
if sophia_love = 270
story: Line 270.
if sophia_love = 271
story: Line 271.
if sophia_love = 272
story: Line 272.
if sophia_love = 273
story: Line 273.
if sophia_love = 274
story: Line 274.
if sophia_love = 275
story: Line 275.
if sophia_love = 276
story: Line 276.
if sophia_love = 277
story: Line 277.
if sophia_love = 278
story: Line 278.
if sophia_love = 279
story: Line 279.
if sophia_love = 280
story: Line 280.
if sophia_love = 281
story: Line 281.
if sophia_love = 282
story: Line 282.
if sophia_love = 283
story: Line 283.
if sophia_love = 284
story: Line 284.
if sophia_love = 285
story: Line 285.
if sophia_love = 286
story: Line 286.
if sophia_love = 287
story: Line 287.
if sophia_love = 288
story: Line 288.
if sophia_love = 289
story: Line 289.
if sophia_love = 290
story: Line 290.
if sophia_love = 291
story: Line 291.
if sophia_love = 292
story: Line 292.
if sophia_love = 293
story: Line 293.
if sophia_love = 294
story: Line 294.
if sophia_love = 295
story: Line 295.
if sophia_love = 296
story: Line 296.
if sophia_love = 297
story: Line 297.
if sophia_love = 298
story: Line 298.
if sophia_love = 299
story: Line 299.
if sophia_love = 300
story: Line 300.
if sophia_love = 301
story: Line 301.
if sophia_love = 302
story: Line 302.
if sophia_love = 303
story: Line 303.
if sophia_love = 304
story: Line 304.
if sophia_love = 305
story: Line 305.
if sophia_love = 306
story: Line 306.
if sophia_love = 307
story: Line 307.
if sophia_love = 308
story: Line 308.
if sophia_love = 309
story: Line 309.
if sophia_love = 310
story: Line 310.
if sophia_love = 311
story: Line 311.
if sophia_love = 312
story: Line 312.
if sophia_love = 313
story: Line 313.
if sophia_love = 314
story: Line 314.
if sophia_love = 315
story: Line 315.
if sophia_love = 316
story: Line 316.
if sophia_love = 317
story: Line 317.
if sophia_love = 318
story: Line 318.
if sophia_love = 319
story: Line 319.
if sophia_love = 320
story: Line 320.
if sophia_love = 321
story: Line 321.
if sophia_love = 322
story: Line 322.
if sophia_love = 323
story: Line 323.
if sophia_love = 324
story: Line 324.
if sophia_love = 325
story: Line 325.
if sophia_love = 326
story: Line 326.
if sophia_love = 327
story: Line 327.
if sophia_love = 328
story: Line 328.
if sophia_love = 329
story: Line 329.
if sophia_love = 330
story: Line 330.
if sophia_love = 331
story: Line 331.
if sophia_love = 332
story: Line 332.
if sophia_love = 333
story: Line 333.
if sophia_love = 334
story: Line 334.
if sophia_love = 335
story: Line 335.
if sophia_love = 336
story: Line 336.
if sophia_love = 337
story: Line 337.
if sophia_love = 338
story: Line 338.
if sophia_love = 339
story: Line 339.
if sophia_love = 340
story: Line 340.
if sophia_love = 341
story: Line 341.
if sophia_love = 342
story: Line 342.
if sophia_love = 343
story: Line 343.
if sophia_love = 344
story: Line 344.
if sophia_love = 345
story: Line 345.
if sophia_love = 346
story: Line 346.
if sophia_love = 347
story: Line 347.
if sophia_love = 348
story: Line 348.
if sophia_love = 349
story: Line 349.
if sophia_love = 350
story: Line 350.
if sophia_love = 351
story: Line 351.
if sophia_love = 352
story: Line 352.
if sophia_love = 353
story: Line 353.
if sophia_love = 354
story: Line 354.
if sophia_love = 355
story: Line 355.
if sophia_love = 356
story: Line 356.
if sophia_love = 357
story: Line 357.
if sophia_love = 358
story: Line 358.
if sophia_love = 359
story: Line 359.
if sophia_love = 360
story: Line 360.
if sophia_love = 361
story: Line 361.
if sophia_love = 362
story: Line 362.
if sophia_love = 363
story: Line 363.
if sophia_love = 364
story: Line 364.
if sophia_love = 365
story: Line 365.
if sophia_love = 366
story: Line 366.
if sophia_love = 367
story: Line 367.
if sophia_love = 368
story: Line 368.
if sophia_love = 369
story: Line 369.
if sophia_love = 370
story: Line 370.
if sophia_love = 371
story: Line 371.
if sophia_love = 372
story: Line 372.
if sophia_love = 373
story: Line 373.
if sophia_love = 374
story: Line 374.
if sophia_love = 375
story: Line 375.
if sophia_love = 376
story: Line 376.
if sophia_love = 377
story: Line 377.
if sophia_love = 378
story: Line 378.
if sophia_love = 379
story: Line 379.
if sophia_love = 380
story: Line 380.
if sophia_love = 381
story: Line 381.
if sophia_love = 382
story: Line 382.
if sophia_love = 383
story: Line 383.
if sophia_love = 384
story: Line 384.
if sophia_love = 385
story: Line 385.
if sophia_love = 386
story: Line 386.
if sophia_love = 387
story: Line 387.
if sophia_love = 388
story: Line 388.
if sophia_love = 389
story: Line 389.
if sophia_love = 390
story: Line 390.
if sophia_love = 391
story: Line 391.
if sophia_love = 392
story: Line 392.
if sophia_love = 393
story: Line 393.
if sophia_love = 394
story: Line 394.
if sophia_love = 395
story: Line 395.
if sophia_love = 396
story: Line 396.
if sophia_love = 397
story: Line 397.
if sophia_love = 398
story: Line 398.
if sophia_love = 399
story: Line 399.
if sophia_love = 400
story: Line 400.
if sophia_love = 401
story: Line 401.
if sophia_love = 402
story: Line 402.
if sophia_love = 403
story: Line 403.
if sophia_love = 404
story: Line 404.
if sophia_love = 405
story: Line 405.
if sophia_love = 406
story: Line 406.
if sophia_love = 407
story: Line 407.
if sophia_love = 408
story: Line 408.
if sophia_love = 409
story: Line 409.
if sophia_love = 410
story: Line 410.
if sophia_love = 411
story: Line 411.
if sophia_love = 412
story: Line 412.
if sophia_love = 413
story: Line 413.
if sophia_love = 414
story: Line 414.
if sophia_love = 415
story: Line 415.
if sophia_love = 416
story: Line 416.
if sophia_love = 417
story: Line 417.
if sophia_love = 418
story: Line 418.
if sophia_love = 419
story: Line 419.
if sophia_love = 420
story: Line 420.
if sophia_love = 421
story: Line 421.
if sophia_love = 422
story: Line 422.
if sophia_love = 423
story: Line 423.
if sophia_love = 424
story: Line 424.
if sophia_love = 425
story: Line 425.
if sophia_love = 426
story: Line 426.
if sophia_love = 427
story: Line 427.
if sophia_love = 428
story: Line 428.
if sophia_love = 429
story: Line 429.
if sophia_love = 430
story: Line 430.
if sophia_love = 431
story: Line 431.
if sophia_love = 432
story: Line 432.
if sophia_love = 433
story: Line 433.
if sophia_love = 434
story: Line 434.
if sophia_love = 435
story: Line 435.
if sophia_love = 436
story: Line 436.
if sophia_love = 437
story: Line 437.
if sophia_love = 438
story: Line 438.
if sophia_love = 439
story: Line 439.
if sophia_love = 440
story: Line 440.
if sophia_love = 441
story: Line 441.
if sophia_love = 442
story: Line 442.
if sophia_love = 443
story: Line 443.
if sophia_love = 444
story: Line 444.
if sophia_love = 445
story: Line 445.
if sophia_love = 446
story: Line 446.
if sophia_love = 447
story: Line 447.
if sophia_love = 448
story: Line 448.
if sophia_love = 449
story: Line 449.
if sophia_love = 450
story: Line 450.
if sophia_love = 451
story: Line 451.
if sophia_love = 452
story: Line 452.
if sophia_love = 453
story: Line 453.
if sophia_love = 454
story: Line 454.
if sophia_love = 455
story: Line 455.
if sophia_love = 456
story: Line 456.
if sophia_love = 457
story: Line 457.
if sophia_love = 458
story: Line 458.
if sophia_love = 459
story: Line 459.
if sophia_love = 460
story: Line 460.
if sophia_love = 461
story: Line 461.
if sophia_love = 462
story: Line 462.
if sophia_love = 463
story: Line 463.
if sophia_love = 464
story: Line 464.
if sophia_love = 465
story: Line 465.
if sophia_love = 466
story: Line 466.
if sophia_love = 467
story: Line 467.
if sophia_love = 468
story: Line 468.
if sophia_love = 469
story: Line 469.
if sophia_love = 470
story: Line 470.
if sophia_love = 471
story: Line 471.
if sophia_love = 472
story: Line 472.
if sophia_love = 473
story: Line 473.
if sophia_love = 474
story: Line 474.
if sophia_love = 475
story: Line 475.
if sophia_love = 476
story: Line 476.
if sophia_love = 477
story: Line 477.
if sophia_love = 478
story: Line 478.
if sophia_love = 479
story: Line 479.
if sophia_love = 480
story: Line 480.
if sophia_love = 481
story: Line 481.
if sophia_love = 482
story: Line 482.
if sophia_love = 483
story: Line 483.
if sophia_love = 484
story: Line 484.
if sophia_love = 485
story: Line 485.
if sophia_love = 486
story: Line 486.
if sophia_love = 487
story: Line 487.
if sophia_love = 488
story: Line 488.
if sophia_love = 489
story: Line 489.
if sophia_love = 490
story: Line 490.
if sophia_love = 491
story: Line 491.
if sophia_love = 492
story: Line 492.
if sophia_love = 493
story: Line 493.
if sophia_love = 494
story: Line 494.
if sophia_love = 495
story: Line 495.
if sophia_love = 496
story: Line 496.
if sophia_love = 497
story: Line 497.
if sophia_love = 498
story: Line 498.
if sophia_love = 499
story: Line 499.
if sophia_love = 500
story: Line 500.
if sophia_love = 501
story: Line 501.
if sophia_love = 502
story: Line 502.
if sophia_love = 503
story: Line 503.
if sophia_love = 504
story: Line 504.
if sophia_love = 505
story: Line 505.
if sophia_love = 506
story: Line 506.
if sophia_love = 507
story: Line 507.
if sophia_love = 508
story: Line 508.
if sophia_love = 509
story: Line 509.
if sophia_love = 510
story: Line 510.
if sophia_love = 511
story: Line 511.
if sophia_love = 512
story: Line 512.
if sophia_love = 513
story: Line 513.
if sophia_love = 514
story: Line 514.
if sophia_love = 515
story: Line 515.
if sophia_love = 516
story: Line 516.
if sophia_love = 517
story: Line 517.
if sophia_love = 518
story: Line 518.
if sophia_love = 519
story: Line 519.
if sophia_love = 520
story: Line 520.
if sophia_love = 521
story: Line 521.
if sophia_love = 522
story: Line 522.
if sophia_love = 523
story: Line 523.
if sophia_love = 524
story: Line 524.
if sophia_love = 525
story: Line 525.
if sophia_love = 526
story: Line 526.
if sophia_love = 527
story: Line 527.
if sophia_love = 528
story: Line 528.
if sophia_love = 529
story: Line 529.
if sophia_love = 530
story: Line 530.
if sophia_love = 531
story: Line 531.
if sophia_love = 532
story: Line 532.
if sophia_love = 533
story: Line 533.
if sophia_love = 534
story: Line 534.
if sophia_love = 535
story: Line 535.
if sophia_love = 536
story: Line 536.
if sophia_love = 537
story: Line 537.
if sophia_love = 538
story: Line 538.
if sophia_love = 539
story: Line 539.
if sophia_love = 540
story: Line 540.
if sophia_love = 541
story: Line 541.
if sophia_love = 542
story: Line 542.
if sophia_love = 543
story: Line 543.
if sophia_love = 544
story: Line 544.
if sophia_love = 545
story: Line 545.
if sophia_love = 546
story: Line 546.
if sophia_love = 547
story: Line 547.
if sophia_love = 548
story: Line 548.
if sophia_love = 549
story: Line 549.
if sophia_love = 550
story: Line 550.
if sophia_love = 551
story: Line 551.
if sophia_love = 552
story: Line 552.
if sophia_love = 553
story: Line 553.
if sophia_love = 554
story: Line 554.
if sophia_love = 555
story: Line 555.
if sophia_love = 556
story: Line 556.
if sophia_love = 557
story: Line 557.
if sophia_love = 558
story: Line 558.
if sophia_love = 559
story: Line 559.
if sophia_love = 560
story: Line 560.
if sophia_love = 561
story: Line 561.
if sophia_love = 562
story: Line 562.
if sophia_love = 563
story: Line 563.
if sophia_love = 564
story: Line 564.
if sophia_love = 565
story: Line 565.
if sophia_love = 566
story: Line 566.
if sophia_love = 567
story: Line 567.
if sophia_love = 568
story: Line 568.
if sophia_love = 569
story: Line 569.
if sophia_love = 570
story: Line 570.
if sophia_love = 571
story: Line 571.
if sophia_love = 572
story: Line 572.
if sophia_love = 573
story: Line 573.
if sophia_love = 574
story: Line 574.
if sophia_love = 575
story: Line 575.
if sophia_love = 576
story: Line 576.
if sophia_love = 577
story: Line 577.
if sophia_love = 578
story: Line 578.
if sophia_love = 579
story: Line 579.
if sophia_love = 580
story: Line 580.
if sophia_love = 581
story: Line 581.
if sophia_love = 582
story: Line 582.
if sophia_love = 583
story: Line 583.
if sophia_love = 584
story: Line 584.
if sophia_love = 585
story: Line 585.
if sophia_love = 586
story: Line 586.
if sophia_love = 587
story: Line 587.
if sophia_love = 588
story: Line 588.
if sophia_love = 589
story: Line 589.
if sophia_love = 590
story: Line 590.
if sophia_love = 591
story: Line 591.
if sophia_love = 592
story: Line 592.
if sophia_love = 593
story: Line 593.
if sophia_love = 594
story: Line 594.
if sophia_love = 595
story: Line 595.
if sophia_love = 596
story: Line 596.
if sophia_love = 597
story: Line 597.
if sophia_love = 598
story: Line 598.
if sophia_love = 599
story: Line 599.
if sophia_love = 600
story: Line 600.
if sophia_love = 601
story: Line 601.
if sophia_love = 602
story: Line 602.
if sophia_love = 603
story: Line 603.
if sophia_love = 604
story: Line 604.
if sophia_love = 605
story: Line 605.
if sophia_love = 606
story: Line 606.
if sophia_love = 607
story: Line 607.
if sophia_love = 608
story: Line 608.
if sophia_love = 609
story: Line 609.
if sophia_love = 610
story: Line 610.
if sophia_love = 611
story: Line 611.
if sophia_love = 612
story: Line 612.
if sophia_love = 613
story: Line 613.
if sophia_love = 614
story: Line 614.
if sophia_love = 615
story: Line 615.
if sophia_love = 616
story: Line 616.
if sophia_love = 617
story: Line 617.
if sophia_love = 618
story: Line 618.
if sophia_love = 619
story: Line 619.
if sophia_love = 620
story: Line 620.
if sophia_love = 621
story: Line 621.
if sophia_love = 622
story: Line 622.
if sophia_love = 623
story: Line 623.
if sophia_love = 624
story: Line 624.
if sophia_love = 625
story: Line 625.
if sophia_love = 626
story: Line 626.
if sophia_love = 627
story: Line 627.
if sophia_love = 628
story: Line 628.
if sophia_love = 629
story: Line 629.
if sophia_love = 630
story: Line 630.
if sophia_love = 631
story: Line 631.
if sophia_love = 632
story: Line 632.
if sophia_love = 633
story: Line 633.
if sophia_love = 634
story: Line 634.
if sophia_love = 635
story: Line 635.
if sophia_love = 636
story: Line 636.
if sophia_love = 637
story: Line 637.
if sophia_love = 638
story: Line 638.
if sophia_love = 639
story: Line 639.
if sophia_love = 640
story: Line 640.
if sophia_love = 641
story: Line 641.
if sophia_love = 642
story: Line 642.
if sophia_love = 643
story: Line 643.
if sophia_love = 644
story: Line 644.
if sophia_love = 645
story: Line 645.
if sophia_love = 646
story: Line 646.
if sophia_love = 647
story: Line 647.
if sophia_love = 648
story: Line 648.
if sophia_love = 649
story: Line 649.
if sophia_love = 650
story: Line 650.
if sophia_love = 651
story: Line 651.
if sophia_love = 652
story: Line 652.
if sophia_love = 653
story: Line 653.
if sophia_love = 654
story: Line 654.
if sophia_love = 655
story: Line 655.
if sophia_love = 656
story: Line 656.
if sophia_love = 657
story: Line 657.
if sophia_love = 658
story: Line 658.
if sophia_love = 659
story: Line 659.
if sophia_love = 660
story: Line 660.
if sophia_love = 661
story: Line 661.
if sophia_love = 662
story: Line 662.
if sophia_love = 663
story: Line 663.
if sophia_love = 664
story: Line 664.
if sophia_love = 665
story: Line 665.
if sophia_love = 666
story: Line 666.
if sophia_love = 667
story: Line 667.
if sophia_love = 668
story: Line 668.
if sophia_love = 669
story: Line 669.
if sophia_love = 670
story: Line 670.
if sophia_love = 671
story: Line 671.
if sophia_love = 672
story: Line 672.
if sophia_love = 673
story: Line 673.
if sophia_love = 674
story: Line 674.
if sophia_love = 675
story: Line 675.
if sophia_love = 676
story: Line 676.
if sophia_love = 677
story: Line 677.
if sophia_love = 678
story: Line 678.
if sophia_love = 679
story: Line 679.
if sophia_love = 680
story: Line 680.
if sophia_love = 681
story: Line 681.
if sophia_love = 682
story: Line 682.
if sophia_love = 683
story: Line 683.
if sophia_love = 684
story: Line 684.
if sophia_love = 685
story: Line 685.
if sophia_love = 686
story: Line 686.
if sophia_love = 687
story: Line 687.
if sophia_love = 688
story: Line 688.
if sophia_love = 689
story: Line 689.
if sophia_love = 690
story: Line 690.
if sophia_love = 691
story: Line 691.
if sophia_love = 692
story: Line 692.
if sophia_love = 693
story: Line 693.
if sophia_love = 694
story: Line 694.
if sophia_love = 695
story: Line 695.
if sophia_love = 696
story: Line 696.
if sophia_love = 697
story: Line 697.
if sophia_love = 698
story: Line 698.
if sophia_love = 699
story: Line 699.
if sophia_love = 700
story: Line 700.
if sophia_love = 701
story: Line 701.
if sophia_love = 702
story: Line 702.
if sophia_love = 703
story: Line 703.
if sophia_love = 704
story: Line 704.
if sophia_love = 705
story: Line 705.
if sophia_love = 706
story: Line 706.
if sophia_love = 707
story: Line 707.
if sophia_love = 708
story: Line 708.
if sophia_love = 709
story: Line 709.
if sophia_love = 710
story: Line 710.
if sophia_love = 711
story: Line 711.
if sophia_love = 712
story: Line 712.
if sophia_love = 713
story: Line 713.
if sophia_love = 714
story: Line 714.
if sophia_love = 715
story: Line 715.
if sophia_love = 716
story: Line 716.
if sophia_love = 717
story: Line 717.
if sophia_love = 718
story: Line 718.
if sophia_love = 719
story: Line 719.
if sophia_love = 720
story: Line 720.
if sophia_love = 721
story: Line 721.
if sophia_love = 722
story: Line 722.
if sophia_love = 723
story: Line 723.
if sophia_love = 724
story: Line 724.
if sophia_love = 725
story: Line 725.
if sophia_love = 726
story: Line 726.
if sophia_love = 727
story: Line 727.
if sophia_love = 728
story: Line 728.
if sophia_love = 729
story: Line 729.
if sophia_love = 730
story: Line 730.
if sophia_love = 731
story: Line 731.
if sophia_love = 732
story: Line 732.
if sophia_love = 733
story: Line 733.
if sophia_love = 734
story: Line 734.
if sophia_love = 735
story: Line 735.
if sophia_love = 736
story: Line 736.
if sophia_love = 737
story: Line 737.
if sophia_love = 738
story: Line 738.
if sophia_love = 739
story: Line 739.
if sophia_love = 740
story: Line 740.
if sophia_love = 741
story: Line 741.
if sophia_love = 742
story: Line 742.
if sophia_love = 743
story: Line 743.
if sophia_love = 744
story: Line 744.
if sophia_love = 745
story: Line 745.
if sophia_love = 746
story: Line 746.
if sophia_love = 747
story: Line 747.
if sophia_love = 748
story: Line 748.
if sophia_love = 749
story: Line 749.
if sophia_love = 750
story: Line 750.
if sophia_love = 751
story: Line 751.
if sophia_love = 752
story: Line 752.
if sophia_love = 753
story: Line 753.
if sophia_love = 754
story: Line 754.
if sophia_love = 755
story: Line 755.
if sophia_love = 756
story: Line 756.
if sophia_love = 757
story: Line 757.
if sophia_love = 758
story: Line 758.
if sophia_love = 759
story: Line 759.
if sophia_love = 760
story: Line 760.
if sophia_love = 761
story: Line 761.
if sophia_love = 762
story: Line 762.
if sophia_love = 763
story: Line 763.
if sophia_love = 764
story: Line 764.
if sophia_love = 765
story: Line 765.
if sophia_love = 766
story: Line 766.
if sophia_love = 767
story: Line 767.
if sophia_love = 768
story: Line 768.
if sophia_love = 769
story: Line 769.
if sophia_love = 770
story: Line 770.
if sophia_love = 771
story: Line 771.
if sophia_love = 772
story: Line 772.
if sophia_love = 773
story: Line 773.
if sophia_love = 774
story: Line 774.
if sophia_love = 775
story: Line 775.
if sophia_love = 776
story: Line 776.
if sophia_love = 777
story: Line 777.
if sophia_love = 778
story: Line 778.
if sophia_love = 779
story: Line 779.
if sophia_love = 780
story: Line 780.
if sophia_love = 781
story: Line 781.
if sophia_love = 782
story: Line 782.
if sophia_love = 783
story: Line 783.
if sophia_love = 784
story: Line 784.
if sophia_love = 785
story: Line 785.
if sophia_love = 786
story: Line 786.
if sophia_love = 787
story: Line 787.
if sophia_love = 788
story: Line 788.
if sophia_love = 789
story: Line 789.
if sophia_love = 790
story: Line 790.
if sophia_love = 791
story: Line 791.
if sophia_love = 792
story: Line 792.
if sophia_love = 793
story: Line 793.
if sophia_love = 794
story: Line 794.
if sophia_love = 795
story: Line 795.
if sophia_love = 796
story: Line 796.
if sophia_love = 797
story: Line 797.
if sophia_love = 798
story: Line 798.
if sophia_love = 799
story: Line 799.
if sophia_love = 800
story: Line 800.
if sophia_love = 801
story: Line 801.
if sophia_love = 802
story: Line 802.
if sophia_love = 803
story: Line 803.
if sophia_love = 804
story: Line 804.
if sophia_love = 805
story: Line 805.
if sophia_love = 806
story: Line 806.
if sophia_love = 807
story: Line 807.
if sophia_love = 808
story: Line 808.
if sophia_love = 809
story: Line 809.
if sophia_love = 810
story: Line 810.
if sophia_love = 811
story: Line 811.
if sophia_love = 812
story: Line 812.
if sophia_love = 813
story: Line 813.
if sophia_love = 814
story: Line 814.
if sophia_love = 815
story: Line 815.
if sophia_love = 816
story: Line 816.
if sophia_love = 817
story: Line 817.
if sophia_love = 818
story: Line 818.
if sophia_love = 819
story: Line 819.
if sophia_love = 820
story: Line 820.
if sophia_love = 821
story: Line 821.
if sophia_love = 822
story: Line 822.
if sophia_love = 823
story: Line 823.
if sophia_love = 824
story: Line 824.
if sophia_love = 825
story: Line 825.
if sophia_love = 826
story: Line 826.
if sophia_love = 827
story: Line 827.
if sophia_love = 828
story: Line 828.
if sophia_love = 829
story: Line 829.
if sophia_love = 830
story: Line 830.
if sophia_love = 831
story: Line 831.
if sophia_love = 832
story: Line 832.
if sophia_love = 833
story: Line 833.
if sophia_love = 834
story: Line 834.
if sophia_love = 835
story: Line 835.
if sophia_love = 836
story: Line 836.
if sophia_love = 837
story: Line 837.
if sophia_love = 838
story: Line 838.
if sophia_love = 839
story: Line 839.
if sophia_love = 840
story: Line 840.
if sophia_love = 841
story: Line 841.
if sophia_love = 842
story: Line 842.
if sophia_love = 843
story: Line 843.
if sophia_love = 844
story: Line 844.
if sophia_love = 845
story: Line 845.
if sophia_love = 846
story: Line 846.
if sophia_love = 847
story: Line 847.
if sophia_love = 848
story: Line 848.
if sophia_love = 849
story: Line 849.
if sophia_love = 850
story: Line 850.
if sophia_love = 851
story: Line 851.
if sophia_love = 852
story: Line 852.
if sophia_love = 853
story: Line 853.
if sophia_love = 854
story: Line 854.
if sophia_love = 855
story: Line 855.
if sophia_love = 856
story: Line 856.
if sophia_love = 857
story: Line 857.
if sophia_love = 858
story: Line 858.
if sophia_love = 859
story: Line 859.
if sophia_love = 860
story: Line 860.
if sophia_love = 861
story: Line 861.
if sophia_love = 862
story: Line 862.
if sophia_love = 863
story: Line 863.
if sophia_love = 864
story: Line 864.
if sophia_love = 865
story: Line 865.
if sophia_love = 866
story: Line 866.
if sophia_love = 867
story: Line 867.
if sophia_love = 868
story: Line 868.
if sophia_love = 869
story: Line 869.
if sophia_love = 870
story: Line 870.
if sophia_love = 871
story: Line 871.
if sophia_love = 872
story: Line 872.
if sophia_love = 873
story: Line 873.
if sophia_love = 874
story: Line 874.
if sophia_love = 875
story: Line 875.
if sophia_love = 876
story: Line 876.
if sophia_love = 877
story: Line 877.
if sophia_love = 878
story: Line 878.
if sophia_love = 879
story: Line 879.
if sophia_love = 880
story: Line 880.
if sophia_love = 881
story: Line 881.
if sophia_love = 882
story: Line 882.
if sophia_love = 883
story: Line 883.
if sophia_love = 884
story: Line 884.
if sophia_love = 885
story: Line 885.
if sophia_love = 886
story: Line 886.
if sophia_love = 887
story: Line 887.
if sophia_love = 888
story: Line 888.
if sophia_love = 889
story: Line 889.
if sophia_love = 890
story: Line 890.
if sophia_love = 891
story: Line 891.
if sophia_love = 892
story: Line 892.
if sophia_love = 893
story: Line 893.
if sophia_love = 894
story: Line 894.
if sophia_love = 895
story: Line 895.
if sophia_love = 896
story: Line 896.
if sophia_love = 897
story: Line 897.
if sophia_love = 898
story: Line 898.
if sophia_love = 899
story: Line 899.
if sophia_love = 900
story: Line 900.
if sophia_love = 901
story: Line 901.
if sophia_love = 902
story: Line 902.
if sophia_love = 903
story: Line 903.
if sophia_love = 904
story: Line 904.
if sophia_love = 905
story: Line 905.
if sophia_love = 906
story: Line 906.
if sophia_love = 907
story: Line 907.
if sophia_love = 908
story: Line 908.
if sophia_love = 909
story: Line 909.
if sophia_love = 910
story: Line 910.
if sophia_love = 911
story: Line 911.
if sophia_love = 912
story: Line 912.
if sophia_love = 913
story: Line 913.
if sophia_love = 914
story: Line 914.
if sophia_love = 915
story: Line 915.
if sophia_love = 916
story: Line 916.
if sophia_love = 917
story: Line 917.
if sophia_love = 918
story: Line 918.
if sophia_love = 919
story: Line 919.
if sophia_love = 920
story: Line 920.
if sophia_love = 921
story: Line 921.
if sophia_love = 922
story: Line 922.
if sophia_love = 923
story: Line 923.
if sophia_love = 924
story: Line 924.
if sophia_love = 925
story: Line 925.
if sophia_love = 926
story: Line 926.
if sophia_love = 927
story: Line 927.
if sophia_love = 928
story: Line 928.
if sophia_love = 929
story: Line 929.
if sophia_love = 930
story: Line 930.
if sophia_love = 931
story: Line 931.
if sophia_love = 932
story: Line 932.
if sophia_love = 933
story: Line 933.
if sophia_love = 934
story: Line 934.
if sophia_love = 935
story: Line 935.
if sophia_love = 936
story: Line 936.
if sophia_love = 937
story: Line 937.
if sophia_love = 938
story: Line 938.
if sophia_love = 939
story: Line 939.
if sophia_love = 940
story: Line 940.
if sophia_love = 941
story: Line 941.
if sophia_love = 942
story: Line 942.
if sophia_love = 943
story: Line 943.
if sophia_love = 944
story: Line 944.
if sophia_love = 945
story: Line 945.
if sophia_love = 946
story: Line 946.
if sophia_love = 947
story: Line 947.
if sophia_love = 948
story: Line 948.
if sophia_love = 949
story: Line 949.
if sophia_love = 950
story: Line 950.
if sophia_love = 951
story: Line 951.
if sophia_love = 952
story: Line 952.
if sophia_love = 953
story: Line 953.
if sophia_love = 954
story: Line 954.
if sophia_love = 955
story: Line 955.
if sophia_love = 956
story: Line 956.
if sophia_love = 957
story: Line 957.
if sophia_love = 958
story: Line 958.
if sophia_love = 959
story: Line 959.
if sophia_love = 960
story: Line 960.
if sophia_love = 961
story: Line 961.
if sophia_love = 962
story: Line 962.
if sophia_love = 963
story: Line 963.
if sophia_love = 964
story: Line 964.
if sophia_love = 965
story: Line 965.
if sophia_love = 966
story: Line 966.
if sophia_love = 967
story: Line 967.
if sophia_love = 968
story: Line 968.
if sophia_love = 969
story: Line 969.
if sophia_love = 970
story: Line 970.
if sophia_love = 971
story: Line 971.
if sophia_love = 972
story: Line 972.
if sophia_love = 973
story: Line 973.
if sophia_love = 974
story: Line 974.
if sophia_love = 975
story: Line 975.
if sophia_love = 976
story: Line 976.
if sophia_love = 977
story: Line 977.
if sophia_love = 978
story: Line 978.
if sophia_love = 979
story: Line 979.
if sophia_love = 980
story: Line 980.
if sophia_love = 981
story: Line 981.
if sophia_love = 982
story: Line 982.
if sophia_love = 983
story: Line 983.
if sophia_love = 984
story: Line 984.
if sophia_love = 985
story: Line 985.
if sophia_love = 986
story: Line 986.
if sophia_love = 987
story: Line 987.
if sophia_love = 988
story: Line 988.
if sophia_love = 989
story: Line 989.
if sophia_love = 990
story: Line 990.
if sophia_love = 991
story: Line 991.
if sophia_love = 992
story: Line 992.
if sophia_love = 993
story: Line 993.
if sophia_love = 994
story: Line 994.
if sophia_love = 995
story: Line 995.
if sophia_love = 996
story: Line 996.
if sophia_love = 997
story: Line 997.
if sophia_love = 998
story: Line 998.
if sophia_love = 999
story: Line 999.
@1 close
@2 exit myroom_chapter_03
