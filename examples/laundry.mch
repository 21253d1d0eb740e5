Flexible:
Workcenter:         Washing
  Comment:            Minutes from the start of the shift
  RGB:                31;90;150
  Release:            0
  Status:             A
Machine:            Washer 1
    Release:            0
    Status:             A
Machine:            Washer 2
    Release:            0
    Status:             A
Machine:            Washer 3
    Release:            0
    Status:             A

Workcenter:         Drying
  Comment:            Tumble dryers
  RGB:                28;120;100
  Release:            0
  Status:             A
Machine:            Dryer 1
    Release:            0
    Status:             A
Machine:            Dryer 2
    Release:            0
    Status:             A

Workcenter:         Ironing
  Comment:            Flatwork ironers
  RGB:                160;90;30
  Release:            0
  Status:             A
Machine:            Ironer 1
    Release:            0
    Status:             A
Machine:            Ironer 2
    Release:            0
    Status:             A

Workcenter:         Folding
  Comment:            Folding and wrapping
  RGB:                150;45;60
  Release:            0
  Status:             A
Machine:            Table
    Release:            0
    Status:             A

