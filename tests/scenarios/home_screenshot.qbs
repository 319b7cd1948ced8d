# The home as a player sees it: two pets in the House, a treat just dropped on the floor and a poop
# from earlier. The picture, home.png, is written to the working folder.
set DoneWithAgreement int 0
set StartingCharacter int 0
set Quillby int 0
set Quillby_Active int 0
set Bun int 0
set Bun_Active int 0
set Quillby_FavFoodType string Fruit
set Bun_FavFoodType string Meat
set Bun_HygienePoints float 3
set Strawberry int 3
set PoopOnHouse int 1
set House_Poop_0_X float 0.9
set House_Poop_0_Y float -3.05
relaunch
frames 2
tap 540 1500
wait 2
press feedButton
tap 930 1430
frames 3
expect objects Food {"objects": [{"name": "Strawberry"}]}
expect objects {"objects": [{"name": "Poop"}]}
screenshot home.png
