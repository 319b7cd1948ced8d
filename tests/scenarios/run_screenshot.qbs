# A run as a player sees it: the runner in its shield bubble jumping up the tower beside an arc of
# coins, a beetle patrolling the floor below, a bee and a spider on the way up, a rose coin, a jump
# boost and a potion waiting. The picture, run.png, is written to the working folder.
set DoneWithAgreement int 0
set StartingCharacter int 0
frames 1
set Quillby int 0
set Quillby_Active int 0
set Coins int 120
tap 540 1500
wait 1
tap-object Quillby
press startJumping
wait 0.4
spawn shield 1.5 1.2
wait 2.1
spawn beetle 6 0.85
spawn coinArc -4 5.5
spawn bee -5 8
spawn bigCoin 3 10
spawn jumpBoost -6 4
spawn spider 8 9
tap 540 1300
wait 0.15
expect state {"run": {"powerUps": {"shield": true}}}
expect objects Enemies {"objects": [{"name": "Enemy beetle"}, {"name": "Enemy bee"}, {"name": "Enemy spider"}]}
expect objects Coins {"objects": [{"name": "Coin coin"}, {"name": "Coin bigCoin"}]}
screenshot run.png
