#pragma once
// The owner-keyed child sub-register: the phones and the communication
// channels of one legal entity (owner CRS and IDtRS) or of one contact
// (owner CTATO). One implementation; the phone and channel screens are its
// two profiles.
#include "registers/common/receptores.h"
#include "registers/common/subcadastro_filho_dados.h"
#include "ui/tela.h"

#include <QMap>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace korv {

class FlexGrid;
class MaskEdBox;

struct PerfilFilho;

class SubcadastroFilho : public TelaCiclo {
    Q_OBJECT
public:
    explicit SubcadastroFilho(const PerfilFilho &perfil);

    // Hidden labels.
    QString LBLRAZAOSOCIAL;  // owner's name
    QString LBLIDFONE;       // key of the phone chosen in the list (phones)
    QString LBLcIDFONE;      // kind code of the phone being edited
    QString LBLcIDFoneop;    // carrier code of the phone being edited
    QString LBLIDCOM;        // key of the channel chosen in the list (channels)
    QString LBLCIDCOM;       // kind code of the channel being edited

    // Whether the owner is a contact (rows keyed by CTATO).
    bool donoContato() const { return m_donoContato; }
    void definirDono(const DonoSubcadastro &dono);

    void MOSTRAR_DADOS() override;
    void CARREGAR_GRID();  // CARREGAR_GRIDFONE / CARREGAR_GRIDCOM

    // Event handlers (public so that tests drive them as the user would).
    void GRID_Click();
    void CMBTIPO_Click();
    void CMBOPERADORA_Click();
    void OPT8_Click();
    void OPT9_Click();
    void BtSalvar_Click();
    void BtExcluir_Click();
    void BTALTERAR_Click();
    void BTINCLUIR_Click();
    void BTCADASTRO_Click();
    void BTCANCELAR_Click();
    void BTSAIR_Click();
    void BTAJUDA_Click();

    // Controls.
    QGroupBox *FRADADOS, *FRAGRID;
    QComboBox *CMBTIPO;       // CMBTIPOFONE / CMBTIPOCOM
    QComboBox *CMBOPERADORA = nullptr;
    QLineEdit *TXTDDD = nullptr;
    QRadioButton *OPT8 = nullptr, *OPT9 = nullptr;
    MaskEdBox *MSKFONE = nullptr, *MSKCELULAR = nullptr;
    QLineEdit *TXTCOMUNICA = nullptr;
    QPlainTextEdit *TXTOBSERVACAO;
    QLabel *LBLNOMERAZAO;
    FlexGrid *GRID;           // GRIDFONE / GRIDCOM
    QPushButton *BTINCLUIR, *BTCADASTRO, *BtSalvar, *BTCANCELAR, *BTALTERAR, *BtExcluir, *BTSAIR, *BTAJUDA;

    const PerfilFilho &perfil() const { return m_p; }

protected:
    int numeroFormulario() const override;
    QString localDe(const QString &rotina) const override;
    void identificar() override { IDENTIFICAR_FORMULARIO(); }

private:
    void Form_Load();
    void IDENTIFICAR_FORMULARIO();
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTAO();
    void MOSTRAR_OBJETOS() override;
    void AJUSTAR_GRID();
    void mostrarColunas();
    void CONSISTE();
    bool GRAVAR();
    void resolverCodigos();
    // The columns a save writes and their values, from the fields.
    void valoresDaTela(QStringList &colunas, QVariantList &valores) const;
    // The opener's list after a save or (`exclusao`) a deletion.
    void chamarDeVolta(bool exclusao);
    QString &chaveEscolhida();
    QString &codigoTipo();
    QString tabela() const;
    TabelaFilho tabelaFilho() const;
    template <class F>
    void rotina(const char *nome, F &&f);

    const PerfilFilho &m_p;
    bool m_donoContato = false;
    // The row as loaded and as the fields gave it right after showing it.
    LinhaCarregada m_lida;
    bool m_recusada = false;  // the last save was refused (another station changed the row)
};

// The phone sub-register.
class SIS_SUBFRMCADASTRO_IDFONE : public SubcadastroFilho {
    Q_OBJECT
public:
    SIS_SUBFRMCADASTRO_IDFONE();
    void CARREGAR_GRIDFONE() { CARREGAR_GRID(); }
    void GRIDFONE_Click() { GRID_Click(); }
};

// The communication-channel sub-register.
class SIS_SUBFRMCADASTRO_IDCOM : public SubcadastroFilho {
    Q_OBJECT
public:
    SIS_SUBFRMCADASTRO_IDCOM();
    void CARREGAR_GRIDCOM() { CARREGAR_GRID(); }
    void GRIDCOM_Click() { GRID_Click(); }
};

}  // namespace korv
