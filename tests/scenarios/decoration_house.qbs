# A House decorated with skins bought earlier: every decoration shows its saved selection at launch.
# The picture of it, decorated-house.png, is written to the working folder.
set DoneWithAgreement int 0
set StartingCharacter int 0
set Window_Selected_Skin string Sunset Window
set Picture_Selected_Skin string Rainbow Picture
set Bed_Selected_Skin string Pink Hearts Bed
set Lamp_Selected_Skin string Moon Lamp
set Plant_Selected_Skin string Sunflower Pot
set Rug_Selected_Skin string Round Pink Rug
relaunch
frames 1
tap 540 1500
wait 1
expect get Bed_Selected_Skin {"value": "Pink Hearts Bed"}
expect get Rug_Selected_Skin {"value": "Round Pink Rug"}
screenshot decorated-house.png
