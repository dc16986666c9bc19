#pragma once
// The purchasing relation screen: one implementation for every relation
// of its profile. The operation frame offers the catalogue's operations;
// the include picks the parties of a pair from their lists and stores it
// once; the search finds the stored pairs (or, on the supplier-category
// screen, the parties and then their pairs), shows the one picked and
// deletes it.
#include "compras/relacao_perfil.h"
#include "ui/tela.h"

#include <QVector>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace korv {

class FlexGrid;
class PainelPesquisa;
class TabStrip;
class Conexao;

class TelaRelacao : public TelaCiclo {
    Q_OBJECT
public:
    explicit TelaRelacao(const PerfilRelacao &perfil);

    const PerfilRelacao &perfil() const { return m_p; }

    // Key of the relation on display (LBLIDrFMC, LBLIDrformarca, ...).
    QString LBLCHAVE;

    // Controls.
    QPushButton *BtExcluir, *BTCANCELAR, *BtSalvar, *BTAJUDA, *BTSAIR, *BtImp = nullptr;
    QGroupBox *FRAOPCAO, *FRACADSTRO;
    QLabel *LBLSELECAOVISIVEL, *LBLAJUDA;
    QComboBox *CMBOPCAO;
    PainelPesquisa *FRAGRID;
    QLabel *LBLMNOMECLIENTE;
    FlexGrid *GRIDDADOS;
    TabStrip *TABGERAL = nullptr;  // none on the older screen
    // The relation's lists and their code boxes, in the profile's order.
    QVector<QComboBox *> listas;
    QVector<QLabel *> codigos;

    // The cross lists of the supplier-category screen, one per kind of search.
    struct Cruzada {
        QGroupBox *quadro;
        QLabel *codigo, *nome;
        FlexGrid *grade;
    };
    QVector<Cruzada> cruzadas;

    // The list or code box of the profile's name ("CMBMARCA", "LBLcMAR").
    QComboBox *lista(const QString &nome) const;
    QLabel *codigo(const QString &nome) const;

    // Routines and handlers.
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES();
    void CONSISTE();
    void AJUSTAR_GRIDDADOS();
    void CARREGAR_GRIDDADOS();
    void CMBOPCAO_Click();
    void GRIDDADOS_Click();
    void listaClick(int membro);
    void cruzadaClick(int tipo);
    void BtSalvar_Click();
    void BtExcluir_Click();
    void BTCANCELAR_Click();
    void BTSAIR_Click();
    void BtImp_Click();
    void IMPRESSAO();

    QString localDaRotina(const QString &rotina) const override {
        return m_p.rotinas.contains(rotina) ? m_p.local(rotina) : QString();
    }

protected:
    int numeroFormulario() const override { return m_p.cfs; }
    QString localDe(const QString &rotina) const override { return m_p.local(rotina); }
    QString nomeRecordado(const QString &rotina) const override { return m_p.nomeRecordado(rotina); }
    void identificar() override;
    void aposIdentificar() override;
    void aoEscolherOperacao(qint32 pse) override;

private:
    const PerfilRelacao &m_p;
    // The screen's parts, laid out once by the constructor.
    QHBoxLayout *montarBarra();
    void montarQuadroOpcao();
    void montarQuadroRelacao();
    void montarAbas(QVBoxLayout *raiz);
    void montarPaginaCruzada(int k);
    void ligarSinais();
    // The name each list's code was picked under: a text typed over it is
    // looked up again before the pair is checked and stored.
    QVector<QString> m_escolhido;
    const TipoPesquisa *tipoPesquisa() const;
    int indiceTipoPesquisa() const;
    bool modoPesquisa() const;
    void identificarNaCarga();
    void encherMarcas(int membro);
    bool resolverCodigo(int membro);
    bool parExiste(Conexao &c);
    void GRAVAR();
    void carregarPartes(const TipoPesquisa &t);
    QString padraoPesquisa() const;  // the search pattern of the result list
    void carregarCruzada(int tipo);
    void GRAVAR_IMPRESTOQUE();
};

// One class per screen, each with its own global instance.
#define KORV_TELA_RELACAO(Classe, perfilDe)          \
    class Classe : public TelaRelacao {               \
    public:                                           \
        Classe() : TelaRelacao(perfilDe()) {}         \
    };
KORV_TELA_RELACAO(COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELCATEG, perfilFornecedorCategoria)
KORV_TELA_RELACAO(COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELFABRMARCA, perfilFornecedorMarca)
KORV_TELA_RELACAO(COMPRA_FRMCADASTRO_RELFORFABRMARCA, perfilFornecedorMarcaImpressao)
KORV_TELA_RELACAO(COMPRA_FRMCADASTRO_DISTRIBUIDOR_RELCATEG, perfilDistribuidorCategoria)
KORV_TELA_RELACAO(COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELDISTR, perfilFornecedorDistribuidor)
#undef KORV_TELA_RELACAO

}  // namespace korv
