#include "registers/common/cadastro_pesquisa.h"

#include "core/banco.h"
#include "core/busca_nomes.h"
#include "core/texto_pesquisa.h"
#include "platform/dialogs.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/common/cadastro_teclas.h"
#include "ui/kit.h"

#include <QRegularExpression>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace korv {

PesquisaCadastro::PesquisaCadastro(const PerfilCadastro &perfil, FlexGrid *grid, QWidget *parent)
    : QWidget(parent), LBLCUF(&m_cuf), LBLUF(&m_uf), LBLCMUN(&m_cmun), LBLcBAIRRO(&m_cbairro), LBLCLG(&m_clg),
      m_perfil(perfil), m_grid(grid) {
    montar();
    ligar();
}

// The search kinds side by side: the option, the direct search, the
// criterion boxes, the place cascade and the order.
void PesquisaCadastro::montar() {
    auto *h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    CMBOPCAO = kit::combo(this, QStringLiteral("CMBOPCAO"));
    h->addWidget(CMBOPCAO);

    FRAGRID = new PainelPesquisa(QStringLiteral("RAZÃO SOCIAL"), true, this);
    FRAGRID->setPesquisaViva(m_perfil.pesquisaViva);
    // The direct search lets the full stop through: only the comma is refused.
    FRAGRID->setTeclasRecusadas(QStringLiteral(","));
    TXTPESQUISA = FRAGRID->TXTPESQUISA;
    OPTCOMECA = FRAGRID->OPTCOMECA;
    OPTQQPARTE = FRAGRID->OPTQQPARTE;
    OPTFIM = FRAGRID->OPTFIM;
    LBLLIMPARPESQUISA = FRAGRID->LBLLIMPARPESQUISA;
    LBLMNOMECLIENTE = FRAGRID->LBLMOSTRAR;
    LBLMNOMECLIENTE->setObjectName(m_perfil.nomeModoPesquisa);
    if (m_perfil.rotulosDaPesquisaComBorda)
        for (QLabel *l : {LBLMNOMECLIENTE, LBLLIMPARPESQUISA}) {
            l->setFrameShape(QFrame::Box);
            l->setAlignment(Qt::AlignCenter);
        }
    // The order lives in its own frame (it serves every search kind).
    FRAGRID->CMBORDENAR->hide();
    for (QLabel *l : FRAGRID->findChildren<QLabel *>())
        if (l->text() == QLatin1String("ORDENAR POR:")) l->hide();
    CMBPESQUISARPOR = kit::combo(FRAGRID, QStringLiteral("CMBPESQUISARPOR"));
    if (auto *g = qobject_cast<QGridLayout *>(FRAGRID->layout())) {
        g->addWidget(new QLabel(QStringLiteral("PESQUISAR POR .:"), FRAGRID), 3, 0);
        g->addWidget(CMBPESQUISARPOR, 3, 1);
    }
    h->addWidget(FRAGRID);

    FRAPESQUISAR = new QGroupBox(QStringLiteral("PESQUISAR"), this);
    FRAPESQUISAR->setObjectName(QStringLiteral("FRAPESQUISAR"));
    auto *hp = new QHBoxLayout(FRAPESQUISAR);
    CMBSELPESQUISA = kit::combo(FRAPESQUISAR, QStringLiteral("CMBSELPESQUISA"));
    CMBPESQUISA = kit::combo(FRAPESQUISAR, QStringLiteral("CMBPESQUISA"));
    TXTOPCAO = new QLineEdit(FRAPESQUISAR);
    TXTOPCAO->setObjectName(QStringLiteral("TXTOPCAO"));
    TXTOPCAO->setMaxLength(20);
    TXTOPCAO->setFixedWidth(kit::px(3135));
    MSKCEP_PESQUISA = kit::mascara(FRAPESQUISAR, QStringLiteral("MSKCEP_PESQUISA"), {.mascara = QStringLiteral("#####-###")});
    MSKCPF_PESQUISA = kit::mascara(FRAPESQUISAR, QStringLiteral("MSKCPF_PESQUISA"), {.mascara = QStringLiteral("###.###.###-##")});
    MSKCNPJ_PESQUISA = kit::mascara(FRAPESQUISAR, QStringLiteral("MSKCNPJ_PESQUISA"), {.mascara = QLatin1String(MASCARA_CNPJ)});
    MSKFONE_PESQUISA = kit::fone(FRAPESQUISAR, QStringLiteral("MSKFONE_PESQUISA"));
    for (QWidget *w : std::initializer_list<QWidget *>{CMBSELPESQUISA, CMBPESQUISA, TXTOPCAO, MSKCEP_PESQUISA,
                                                       MSKCPF_PESQUISA, MSKCNPJ_PESQUISA, MSKFONE_PESQUISA})
        hp->addWidget(w);
    FRAPESQUISAR->hide();
    h->addWidget(FRAPESQUISAR);

    // A member with no place search has no place frame on its screen: its
    // controls stand apart, never shown.
    if (!m_perfil.quadroLugar) m_semLugar = std::make_unique<QWidget>();
    FRACIDADEBAIRRO = new QGroupBox(m_semLugar ? m_semLugar.get() : static_cast<QWidget *>(this));
    FRACIDADEBAIRRO->setObjectName(QStringLiteral("FRACIDADEBAIRRO"));
    auto *gc = new QGridLayout(FRACIDADEBAIRRO);
    CMBESTADO_CST = kit::combo(FRACIDADEBAIRRO, QStringLiteral("CMBESTADO_CST"));
    CMBCIDADE_CST = kit::combo(FRACIDADEBAIRRO, QStringLiteral("CMBCIDADE_CST"));
    CMBBAIRRO_CST = kit::combo(FRACIDADEBAIRRO, QStringLiteral("CMBBAIRRO_CST"));
    CMBLOGRADOURO_CST = kit::combo(FRACIDADEBAIRRO, QStringLiteral("CMBLOGRADOURO_CST"));
    // The city and neighbourhood lists are still empty when the screen first
    // shows: they take the width of a long name, not of their empty text.
    for (QComboBox *cb : {CMBCIDADE_CST, CMBBAIRRO_CST}) cb->setMinimumContentsLength(20);
    // Each caption stands over its list: the four lists, as wide as a long
    // city name, then fit the operation frame at the window's own width
    // (captions beside them widened the window for good).
    gc->addWidget(new QLabel(QStringLiteral("ESTADO.:"), FRACIDADEBAIRRO), 0, 0);
    gc->addWidget(CMBESTADO_CST, 1, 0);
    gc->addWidget(new QLabel(m_perfil.rotuloCidadePesquisa, FRACIDADEBAIRRO), 0, 1);
    gc->addWidget(CMBCIDADE_CST, 1, 1);
    gc->addWidget(new QLabel(QStringLiteral("BAIRRO.:"), FRACIDADEBAIRRO), 2, 0);
    gc->addWidget(CMBBAIRRO_CST, 3, 0);
    gc->addWidget(new QLabel(QStringLiteral("LOGRADOURO.:"), FRACIDADEBAIRRO), 2, 1);
    gc->addWidget(CMBLOGRADOURO_CST, 3, 1);
    // A picture button: no caption of its own.
    BTLIMPARPESQUISA = kit::botao(FRACIDADEBAIRRO, "BTLIMPARPESQUISA", QString(),
                                  {.dica = QStringLiteral("PERMITE LIMPAR A PESQUISA"),
                                   .figura = QStyle::SP_LineEditClearButton});
    // A picture button: as small as its picture.
    BTLIMPARPESQUISA->setMaximumWidth(BTLIMPARPESQUISA->sizeHint().height() + 8);
    gc->addWidget(BTLIMPARPESQUISA, 1, 2);
    FRACIDADEBAIRRO->hide();
    if (!m_semLugar) h->addWidget(FRACIDADEBAIRRO);

    FRAORDEN = new QGroupBox(QStringLiteral("ORDENAR POR"), this);
    FRAORDEN->setObjectName(QStringLiteral("FRAORDEN"));
    auto *ho = new QHBoxLayout(FRAORDEN);
    CMBORDENAR = kit::combo(FRAORDEN, QStringLiteral("CMBORDENAR"));
    ho->addWidget(CMBORDENAR);
    h->addWidget(FRAORDEN);
}

// Key rules and handlers, each run under its routine's location code.
void PesquisaCadastro::ligar() {
    auto sob = [this](const QByteArray &l, const char *r, std::function<void()> f) {
        if (tratar) tratar(l.constData(), r, std::move(f));
        else f();
    };
    auto local = [this](const char *rotina) { return m_perfil.local(QString::fromLatin1(rotina)).toUtf8(); };
    // The lists the member lets take typed text: a typed text rearranges
    // nothing, Enter on it neither; only a pick runs the list's click.
    auto digitavel = [this](QComboBox *c) {
        if (!m_perfil.listaDigitavel(c->objectName())) return false;
        aceitarDigitacao(c);
        regraTeclas(c, qualquer);
        return true;
    };
    if (!digitavel(CMBOPCAO)) regraTeclas(CMBOPCAO, nenhuma);
    if (m_perfil.campoDiretoDigitavel) {
        // A typed text is only a text: nothing completes it into a field and
        // nothing typed joins the list; Enter picks nothing.
        aceitarDigitacao(CMBPESQUISARPOR);
        regraTeclas(CMBPESQUISARPOR, qualquer);
    } else {
        regraTeclas(CMBPESQUISARPOR, nenhuma);
    }
    if (!digitavel(CMBORDENAR) && m_perfil.ordemSoDaLista) regraTeclas(CMBORDENAR, nenhuma);
    // Else the field and value lists change only by a pick: a typed key
    // would choose an item (and run its click) by its first letter.
    if (!digitavel(CMBSELPESQUISA)) regraTeclas(CMBSELPESQUISA, nenhuma);
    if (!digitavel(CMBPESQUISA)) regraTeclas(CMBPESQUISA, nenhuma);
    // The way picked runs under the name its screen records for the routine.
    connect(CMBOPCAO, &QComboBox::activated, this, [=, this](int) {
        const QByteArray nome = m_perfil.nomeRecordado(QStringLiteral("CmbOpcao_Click")).toUtf8();
        sob(local("CmbOpcao_Click"), nome.constData(), [this] { CmbOpcao_Click(); });
    });
    connect(CMBPESQUISARPOR, &QComboBox::activated, this, [this](int) {
        if (m_perfil.colunaDiretaMostraPesquisar && !CMBPESQUISARPOR->currentText().isEmpty()) emit botaoPesquisar(true);
    });
    connect(CMBSELPESQUISA, &QComboBox::activated, this,
            [=, this](int) { sob(local("CMBSELPESQUISA_Click"), "CMBSELPESQUISA_Click", [this] { CMBSELPESQUISA_Click(); }); });
    connect(CMBPESQUISA, &QComboBox::activated, this,
            [=, this](int) { sob(local("CMBPESQUISA_Click"), "CMBPESQUISA_Click", [this] { CMBPESQUISA_Click(); }); });
    // The search runs under the routine whose event ran it, where the
    // member's table names that routine, else under the Enter's; the list
    // loader inside it handles its own failure, under its own code and name.
    connect(FRAGRID, &PainelPesquisa::pesquisar, this, [=, this] {
        const char *rotina = FRAGRID->origem();
        const QString nome = QString::fromLatin1(rotina);
        if (!m_perfil.rotinas.contains(nome) && !m_perfil.locaisProprios.contains(nome)) rotina = "TXTPESQUISA_KeyPress";
        sob(local(rotina), rotina, [=, this] {
            const QByteArray carga = m_perfil.nomeRecordado(QStringLiteral("CARREGAR_GRIDSELRAZAO")).toUtf8();
            sob(local("CARREGAR_GRIDSELRAZAO"), carga.constData(), [this] { CARREGAR_GRIDSELRAZAO(); });
        });
    });
    regraTeclas(TXTOPCAO, [this](int k) {
        if (k == 13) {
            emit botaoPesquisar(true);
            return k;
        }
        if (k == 8 || ehDigito(k)) return k;
        if (k == ',' || k == '.') return 0;
        const QString c = CMBSELPESQUISA->currentText();
        if (c == QLatin1String("INSCR.ESTADUAL") || c == QLatin1String("RG")) return 0;
        return k;
    });
    regraTeclas(MSKCEP_PESQUISA, [=, this](int k) {
        if (k == 13) {
            sob(local("MSKCEP_PESQUISA_KeyPress"), "MSKCEP_PESQUISA_KeyPress", [this] { filtroCep(); });
            return k;
        }
        return soDigitos(k);
    });
    regraTeclas(MSKCNPJ_PESQUISA, [this](int k) {
        if (k == 13) emit botaoPesquisar(true);
        return digitosEMaiusculas(k);
    });
    regraTeclas(MSKCPF_PESQUISA, [=, this](int k) {
        if (k == 13) {
            sob(local("MSKCPF_PESQUISA_KeyPress"), "MSKCPF_PESQUISA_KeyPress", [this] { AJUSTAR_GRIDSELRAZAO(); });
            emit botaoPesquisar(true);
        }
        return soDigitos(k);
    });
    // Enter in the phone box shows the search button and keeps the list,
    // but in the member whose phone search empties it first, as the CPF's.
    regraTeclas(MSKFONE_PESQUISA, [=, this](int k) {
        if (k == 13) {
            if (m_perfil.foneEsvaziaGrade)
                sob(local("MSKFONE_PESQUISA_KeyPress"), "MSKFONE_PESQUISA_KeyPress", [this] { AJUSTAR_GRIDSELRAZAO(); });
            emit botaoPesquisar(true);
        }
        return soDigitos(k);
    });
    cascata = new CascataEndereco(CMBESTADO_CST, CMBCIDADE_CST, CMBBAIRRO_CST, this);
    cascata->manterBairroNaEscolhaDoEstado(m_perfil.bairroMantidoNaEscolhaDoEstado);
    connect(cascata, &CascataEndereco::estadoEscolhido, this, [=, this] {
        sob(local("CMBESTADO_CST_Click"), "CMBESTADO_CST_Click", [this] {
            if (!cascata->LBLCUF.isEmpty()) {
                *LBLCUF = cascata->LBLCUF;
                *LBLUF = cascata->LBLUF;
            }
            CMBCIDADE_CST->setEnabled(true);
            CMBCIDADE_CST->show();
            LBLcBAIRRO->clear();
            LBLCMUN->clear();
            LBLCLG->clear();
        });
    });
    connect(cascata, &CascataEndereco::cidadeEscolhida, this, [=, this] {
        sob(local("CMBCIDADE_CST_Click"), "CMBCIDADE_CST_Click", [this] {
            *LBLCMUN = cascata->LBLCMUN.isEmpty() ? QStringLiteral("0") : cascata->LBLCMUN;
            // The neighbourhood list now holds the new city's, none chosen:
            // one of the city before would narrow the search to nothing.
            LBLcBAIRRO->clear();
            CMBBAIRRO_CST->setEnabled(true);
            CMBBAIRRO_CST->show();
            emit botaoPesquisar(true);
        });
    });
    connect(cascata, &CascataEndereco::bairroEscolhido, this, [=, this] {
        sob(local("CMBBAIRRO_CST_Click"), "CMBBAIRRO_CST_Click", [this] {
            *LBLcBAIRRO = cascata->LBLCODBAIRRO.isEmpty() ? QStringLiteral("0") : cascata->LBLCODBAIRRO;
            emit botaoPesquisar(true);
        });
    });
    connect(CMBLOGRADOURO_CST, &QComboBox::activated, this, [=, this](int) {
        sob(local("CMBLOGRADOURO_CST_Click"), "CMBLOGRADOURO_CST_Click", [this] { logradouroEscolhido(); });
    });
    connect(BTLIMPARPESQUISA, &QPushButton::clicked, this,
            [=, this] { sob(local("BTLIMPARPESQUISA_Click"), "BTLIMPARPESQUISA_Click", [this] { BTLIMPARPESQUISA_Click(); }); });
}

void PesquisaCadastro::logradouroEscolhido() {
    const QString t = CMBLOGRADOURO_CST->currentText();
    if (t.isEmpty()) return;
    if (t == QLatin1String("TODOS")) LBLCLG->clear();
    else
        *LBLCLG = QString::number(servicos::BUSCAR_CODIGO(t, QStringLiteral("ZTR_LOGRADOURO"), QStringLiteral("LOGRADOURO"),
                                                          QStringLiteral("CLG")));
}

void PesquisaCadastro::lugarDigitadoComoEscolha() {
    // Typed since the last pick or fill: the box's own edit flag (a pick or a
    // text the program sets clears it).
    auto digitado = [](QComboBox *c) { return c->lineEdit() && c->lineEdit()->isModified(); };
    const bool estado = digitado(CMBESTADO_CST), cidade = digitado(CMBCIDADE_CST), bairro = digitado(CMBBAIRRO_CST),
               logradouro = digitado(CMBLOGRADOURO_CST);
    if (!estado && !cidade && !bairro && !logradouro) return;
    const QString tCidade = CMBCIDADE_CST->currentText(), tBairro = CMBBAIRRO_CST->currentText();
    // A pick refills the lists under it: what was typed there stays typed.
    auto repor = [](QComboBox *c, const QString &t) {
        if (c->currentText() == t) return;
        c->setEditText(t);
        c->lineEdit()->setModified(true);
    };
    if (estado && !CMBESTADO_CST->currentText().isEmpty()) {
        cascata->escolherEstado(CMBESTADO_CST->currentText());
        if (cidade) repor(CMBCIDADE_CST, tCidade);
        if (bairro) repor(CMBBAIRRO_CST, tBairro);
    }
    if (cidade) {
        if (tCidade.isEmpty()) {
            LBLCMUN->clear();
            LBLcBAIRRO->clear();
        } else {
            cascata->escolherCidade(tCidade);
            if (bairro) repor(CMBBAIRRO_CST, tBairro);
        }
    }
    if (bairro) {
        if (tBairro.isEmpty()) LBLcBAIRRO->clear();
        else cascata->escolherBairro(tBairro);
    }
    if (logradouro) {
        if (CMBLOGRADOURO_CST->currentText().isEmpty()) LBLCLG->clear();
        else if (!tratar) logradouroEscolhido();
        else {
            const QByteArray l = m_perfil.local(QStringLiteral("CMBLOGRADOURO_CST_Click")).toUtf8();
            tratar(l.constData(), "CMBLOGRADOURO_CST_Click", [this] { logradouroEscolhido(); });
        }
    }
    for (QComboBox *c : {CMBESTADO_CST, CMBCIDADE_CST, CMBBAIRRO_CST, CMBLOGRADOURO_CST})
        if (c->lineEdit()) c->lineEdit()->setModified(false);
}

void PesquisaCadastro::LBLMNOMECLIENTE_Click() { FRAGRID->alternarModo(); }

void PesquisaCadastro::BTLIMPARPESQUISA_Click() {
    emit botaoPesquisar(false);
    cascata->limpar();
    CMBESTADO_CST->setCurrentIndex(-1);
    LBLCUF->clear();
    CMBCIDADE_CST->setCurrentIndex(-1);
    CMBCIDADE_CST->setEnabled(false);
    CMBBAIRRO_CST->setCurrentIndex(-1);
    CMBBAIRRO_CST->setEnabled(false);
    LBLCMUN->clear();
    CMBLOGRADOURO_CST->setCurrentText(QStringLiteral("TODOS"));
}

void PesquisaCadastro::CmbOpcao_Click() {
    const QString op = CMBOPCAO->currentText();
    if (op.isEmpty()) return;
    for (QWidget *w : std::initializer_list<QWidget *>{FRAGRID, FRAORDEN, FRAPESQUISAR, FRACIDADEBAIRRO, CMBSELPESQUISA,
                                                       CMBPESQUISA, MSKCEP_PESQUISA, MSKCPF_PESQUISA, MSKCNPJ_PESQUISA,
                                                       MSKFONE_PESQUISA, TXTOPCAO})
        w->hide();
    LBLCODPESQUISA.clear();
    auto ordem = [this] {
        CMBORDENAR->clear();
        CMBORDENAR->addItems({QStringLiteral("NOME"), QStringLiteral("CODIGO")});
        CMBORDENAR->setCurrentText(QStringLiteral("NOME"));
    };
    if (op == QLatin1String("OUTROS")) {
        FRAPESQUISAR->show();
        FRAORDEN->show();
        ordem();
        CMBSELPESQUISA->show();
        CMBSELPESQUISA->clear();
        for (const CriterioPesquisa &c : m_perfil.criterios) CMBSELPESQUISA->addItem(c.nome);
        if (m_perfil.criterioInicial.isEmpty()) CMBSELPESQUISA->setCurrentIndex(-1);
        else CMBSELPESQUISA->setCurrentText(m_perfil.criterioInicial);
        CMBSELPESQUISA_Click();
    } else if (op == QLatin1String("DIRETO GRID")) {
        FRAGRID->show();
        FRAORDEN->show();
        ordem();
        CMBPESQUISARPOR->clear();
        CMBPESQUISARPOR->addItems(m_perfil.colunasDiretas);
        CMBPESQUISARPOR->setCurrentIndex(0);
        TXTPESQUISA->clear();
    } else if (op == QLatin1String("CIDADE/BAIRRO")) {
        FRACIDADEBAIRRO->show();
        cascata->carregarEstados();
        // The city and neighbourhood boxes stand locked with the place chosen
        // before, whose codes still narrow the list.
        CMBCIDADE_CST->setEnabled(false);
        CMBBAIRRO_CST->setEnabled(false);
        servicos::CARREGAR_COMBO_TODOS(CMBLOGRADOURO_CST, QStringLiteral("ZTR_LOGRADOURO"), QStringLiteral("LOGRADOURO"));
        CMBLOGRADOURO_CST->setEnabled(true);
        CMBESTADO_CST->setEnabled(true);
    }
    if (m_perfil.focoNaPesquisa) focarEntrada();
}

void PesquisaCadastro::focarEntrada() {
    for (QWidget *w : std::initializer_list<QWidget *>{TXTPESQUISA, TXTOPCAO, MSKCEP_PESQUISA, MSKCPF_PESQUISA,
                                                       MSKCNPJ_PESQUISA, MSKFONE_PESQUISA, CMBPESQUISA, CMBESTADO_CST})
        if (w->isEnabled() && w->isVisibleTo(this)) {
            w->setFocus();
            return;
        }
}

void PesquisaCadastro::CMBSELPESQUISA_Click() {
    const QString c = CMBSELPESQUISA->currentText();
    if (c.isEmpty()) return;
    AJUSTAR_GRIDSELRAZAO();
    for (QWidget *w : std::initializer_list<QWidget *>{CMBPESQUISA, MSKCEP_PESQUISA, MSKCPF_PESQUISA, MSKCNPJ_PESQUISA,
                                                       MSKFONE_PESQUISA, TXTOPCAO})
        w->hide();
    const CriterioPesquisa *k = m_perfil.criterio(c);
    if (!k) return;
    auto mask = [&](MaskEdBox *m) {
        m->show();
        m->setEnabled(true);
        m->setMaskText(m->textoVazio());
        m->setFocus();
    };
    switch (k->entrada) {
    case EntradaCriterio::Texto:
        if (k->limite > 0) TXTOPCAO->setMaxLength(k->limite);
        if (k->largura > 0) TXTOPCAO->setFixedWidth(kit::px(k->largura));
        TXTOPCAO->show();
        TXTOPCAO->setEnabled(true);
        TXTOPCAO->clear();
        TXTOPCAO->setFocus();
        break;
    case EntradaCriterio::Lista:
        CMBPESQUISA->show();
        CMBPESQUISA->setEnabled(true);
        // Each value keeps its row's code: one name may stand in several rows.
        servicos::CARREGAR_COMBO(CMBPESQUISA, k->tabela, k->coluna, k->codigo);
        break;
    case EntradaCriterio::Cep: mask(MSKCEP_PESQUISA); break;
    case EntradaCriterio::Cnpj: mask(MSKCNPJ_PESQUISA); break;
    case EntradaCriterio::Cpf: mask(MSKCPF_PESQUISA); break;
    case EntradaCriterio::Fone: mask(MSKFONE_PESQUISA); break;
    case EntradaCriterio::Nenhuma: break;
    }
}

void PesquisaCadastro::CMBPESQUISA_Click() {
    const QString v = CMBPESQUISA->currentText();
    if (v.isEmpty()) return;
    AJUSTAR_GRIDSELRAZAO();
    LBLCODPESQUISA.clear();
    const CriterioPesquisa *k = m_perfil.criterio(CMBSELPESQUISA->currentText());
    if (k && k->entrada == EntradaCriterio::Lista) {
        LBLCODPESQUISA = QString::number(codigoEscolhidoOuPorNome(CMBPESQUISA, k->tabela, k->coluna, k->codigo));
        m_codigoDoCriterio = k->nome;
        m_codigoDoTexto = v;
    }
    emit botaoPesquisar(true);
}

void PesquisaCadastro::filtroCep() {
    LBLCODPESQUISA = QString::number(servicos::BUSCAR_CODIGO(MSKCEP_PESQUISA->Text(), QStringLiteral("ZTR_CEP"),
                                                             QStringLiteral("CEP"), QStringLiteral("IDcep")));
    if (LBLCODPESQUISA != QLatin1String("0")) {
        m_codigoDoCriterio = CMBSELPESQUISA->currentText();
        m_codigoDoTexto = MSKCEP_PESQUISA->Text();
        AJUSTAR_GRIDSELRAZAO();
        emit botaoPesquisar(true);
    } else {
        LBLCODPESQUISA.clear();
        MsgBox(QStringLiteral("CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL !"));
    }
}

void PesquisaCadastro::AJUSTAR_GRIDSELRAZAO() {
    m_grid->definirColunas(m_perfil.grade);
}

QString PesquisaCadastro::montarSql(QVariantList &v) const {
    const QString t = m_perfil.tabela;
    QStringList expr;
    for (const ColunaGrade &c : m_perfil.grade) expr << c.expressao;
    QString sql = QStringLiteral("SELECT ") + expr.join(QStringLiteral(", ")) + QStringLiteral(
        " FROM %1 A%2 LEFT JOIN SIS_RS_IDCADASTRO E ON E.IDcRS = A.IDcRS LEFT JOIN SIS_RS_IDTIPO G ON G.IDtRS = A.IDtRS "
        "LEFT JOIN ZTR_CEP C ON C.IDcep = %3 LEFT JOIN ZTR_BAIRRO B ON B.cBAIRRO = C.cBAIRRO "
        "LEFT JOIN ZTR_CIDADE S ON S.cMun = B.cMun LEFT JOIN ZTR_CIDADE_DDD S1 ON S1.cMun = S.cMun "
        "LEFT JOIN ZTR_UF F ON F.cUF = S.cUF");
    QString dica;
    QString onde = QStringLiteral(" WHERE A.SIT_REG = 'E'");
    QString juncoes;
    auto junta = [&](const QString &j) {
        if (!juncoes.contains(j)) juncoes += j;
    };
    // The extra addresses' joins come from the address model; the activity
    // and marketing codes from where the member keeps them.
    auto juncaoExtra = [&](int i, const char *alias) {
        const EnderecoExtra *e = m_perfil.extra(i);
        return e ? QStringLiteral(" LEFT JOIN %1 %2 ON %2.CRS = A.CRS").arg(e->tabela, QLatin1String(alias)) : QString();
    };
    const QString K = juncaoExtra(0, "K");
    const QString L = juncaoExtra(1, "L");
    const QString J = m_perfil.juncaoMarketing;
    const QString X = m_perfil.juncaoAtividade;
    const QString ax = m_perfil.aliasAtividade;
    auto cond = [&](const QString &c, const QVariant &valor) {
        onde += QStringLiteral(" AND ") + c + QStringLiteral(" = ?");
        v << valor;
    };
    if (!aplicarCriterio || aplicarCriterio()) {
        const QString op = CMBOPCAO->currentText();
        if (op == QLatin1String("DIRETO GRID")) {
            const QString por = CMBPESQUISARPOR->currentText();
            QString col;
            if (por == QLatin1String("RAZAO SOCIAL")) col = QStringLiteral("A.RAZAO_SOCIAL");
            else if (por == QLatin1String("FANTASIA")) col = QStringLiteral("A.FANTASIA");
            else if (por == QLatin1String("FILIAL")) col = QStringLiteral("A.NOME_FILIAL");
            else if (por == QLatin1String("ETIQUETA")) col = QStringLiteral("A.ETIQUETA");
            if (m_perfil.diretasSemCondicao.contains(por)) col.clear();
            const bool ha = OPTQQPARTE->isChecked() || OPTCOMECA->isChecked() || OPTFIM->isChecked();
            // By the beginning the column's own index answers; by any part,
            // by the end or with wildcards typed the name index's candidates.
            if (!col.isEmpty() && ha)
                onde += filtroNome(banco(QStringLiteral("KORVANDE")), m_perfil.tabela, col, QStringLiteral("A.CRS"),
                                   FRAGRID->padrao(), v, dica);
        } else if (op == QLatin1String("OUTROS")) {
            const CriterioPesquisa *k = m_perfil.criterio(CMBSELPESQUISA->currentText());
            QVariant valor;
            if (k) valor = valorCriterio(*k);
            if (valor.isValid() && !k->alvo.isEmpty()) {
                // The criterion's alias brings its join: an extra address, the
                // marketing record or the activity codes.
                const QChar alias = k->alvo.at(0);
                QString juncao;
                QString alvo = k->alvo;
                if (alias == QLatin1Char('K')) juncao = K;
                else if (alias == QLatin1Char('L')) juncao = L;
                else if (alias == QLatin1Char('J')) juncao = J;
                else if (alias == QLatin1Char('X')) {
                    juncao = X;
                    alvo = ax + alvo.mid(1);
                }
                // A member without that record has nothing to compare.
                const bool semRegistro = (alias == QLatin1Char('K') || alias == QLatin1Char('L') ||
                                          alias == QLatin1Char('J')) && juncao.isEmpty();
                if (!semRegistro) {
                    junta(juncao);
                    cond(alvo, valor);
                }
            }
        } else if (op == QLatin1String("CIDADE/BAIRRO")) {
            if (LBLCMUN && !LBLCMUN->isEmpty()) cond(QStringLiteral("S.cMun"), LBLCMUN->toLongLong());
            if (LBLcBAIRRO && !LBLcBAIRRO->isEmpty()) cond(QStringLiteral("B.cBAIRRO"), LBLcBAIRRO->toLongLong());
            if (LBLCLG && !LBLCLG->isEmpty()) cond(QStringLiteral("C.CLG"), LBLCLG->toLongLong());
        }
    }
    // An address typed as text has no postal code to join.
    sql = sql.arg(t, dica,
                  m_perfil.enderecos == ModeloEndereco::TextoLivreComPais ? QStringLiteral("NULL") : QStringLiteral("A.IDcep")) +
          juncoes + onde;
    // The list follows the order the user chose in "ORDENAR POR" for every
    // member: without it the rows came in whatever order the engine's plan
    // gave (the name index's, the table's), which changed between engines.
    // Names that compare equal keep the order of their keys, whatever plan
    // the engine chooses (the name index follows it too).
    if (!m_perfil.ordemDaPesquisaLida) return sql;
    if (CMBORDENAR->currentText() == QLatin1String("NOME")) sql += QStringLiteral(" ORDER BY A.RAZAO_SOCIAL, A.CRS");
    else if (CMBORDENAR->currentText() == QLatin1String("CODIGO")) sql += QStringLiteral(" ORDER BY A.CRS");
    return sql;
}

// The value the chosen criterion compares, invalid when its input is empty
// (or, for a number, not a whole number).
QVariant PesquisaCadastro::valorCriterio(const CriterioPesquisa &k) const {
    auto mascara = [](const MaskEdBox *m) { return m->Text() == m->textoVazio() ? QVariant() : QVariant(m->Text()); };
    // The code left by another criterion, or by a pick whose text was typed
    // over since, is no key of this one: it would list the wrong records.
    auto codigo = [&](const QString &texto) {
        return LBLCODPESQUISA.isEmpty() || m_codigoDoCriterio != k.nome || m_codigoDoTexto != texto
                   ? QVariant()
                   : QVariant(LBLCODPESQUISA.toLongLong());
    };
    switch (k.entrada) {
    case EntradaCriterio::Lista: return codigo(CMBPESQUISA->currentText());
    case EntradaCriterio::Cep:
        if (!mascara(MSKCEP_PESQUISA).isValid()) return {};
        // The postal code that Enter in the box found, while the box still
        // shows it: a code typed and not confirmed compares nothing.
        if (m_perfil.cepDaPesquisaPeloEnter) return codigo(MSKCEP_PESQUISA->Text());
        // The code the box shows, also one typed over the code found before
        // or one the postal codes lack (key 0: no record).
        return QVariant(qint64(servicos::BUSCAR_CODIGO(MSKCEP_PESQUISA->Text(), QStringLiteral("ZTR_CEP"),
                                                       QStringLiteral("CEP"), QStringLiteral("IDcep"))));
    case EntradaCriterio::Cnpj: return mascara(MSKCNPJ_PESQUISA);
    case EntradaCriterio::Cpf: return mascara(MSKCPF_PESQUISA);
    case EntradaCriterio::Fone: return mascara(MSKFONE_PESQUISA);
    case EntradaCriterio::Texto: {
        // A pasted control character counts as never typed.
        const QString t = textoSemControles(TXTOPCAO->text());
        if (t.isEmpty()) return {};
        if (!k.numero) return t;
        bool ok = false;
        const qint64 n = t.toLongLong(&ok);
        return ok ? QVariant(n) : QVariant();
    }
    case EntradaCriterio::Nenhuma: break;
    }
    return {};
}

// A number criterion whose text is not a whole number runs no statement.
bool PesquisaCadastro::criterioRecusado() const {
    if (CMBOPCAO->currentText() != QLatin1String("OUTROS")) return false;
    const CriterioPesquisa *k = m_perfil.criterio(CMBSELPESQUISA->currentText());
    return k && k->entrada == EntradaCriterio::Texto && k->numero && !TXTOPCAO->text().isEmpty() &&
           !valorCriterio(*k).isValid();
}

void PesquisaCadastro::CARREGAR_GRIDSELRAZAO() {
    if (CMBOPCAO->currentText() == QLatin1String("CIDADE/BAIRRO")) lugarDigitadoComoEscolha();
    AJUSTAR_GRIDSELRAZAO();
    if (criterioRecusado()) {
        MsgBox(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"));
        return;
    }
    QVariantList v;
    const QString sql = montarSql(v);
    // Read as a stream, each value from the engine's own buffers straight
    // into its cell (a large result makes no string for its texts).
    {
        Recordset rs(&banco(QStringLiteral("KORVANDE")), sql, v, Leitura::Fluxo);
        bool primeira = true;
        m_grid->carregar(
            rs.colunas(),
            [&] {
                if (!primeira && !rs.EOF_()) rs.MoveNext();
                primeira = false;
                return !rs.EOF_();
            },
            [&](int f) { return rs.valor(f); });
        rs.Close();
    }
    // A phone saved without digits holds its blank mask, which the list may
    // put after the area code ("11-____-____"): the list shows it empty.
    // Only the columns read from a phone are looked at, so a large result
    // is not read a second time cell by cell.
    // The blank mask alone, or after an area code of digits and a hyphen.
    const auto foneEmBranco = [](const QString &t) {
        static const QString mascara = QStringLiteral("____-____");
        if (!t.endsWith(mascara)) return false;
        if (t.size() == mascara.size()) return true;
        const qsizetype hifen = t.size() - mascara.size() - 1;
        if (t.at(hifen) != QLatin1Char('-')) return false;
        for (qsizetype i = 0; i < hifen; ++i)
            if (t.at(i) < QLatin1Char('0') || t.at(i) > QLatin1Char('9')) return false;
        return true;
    };
    for (int c = 0; !m_perfil.foneVazioComMascara && c < m_perfil.grade.size() && c < m_grid->Cols(); ++c) {
        const QString &e = m_perfil.grade[c].expressao;
        if (!e.contains(QLatin1String("FONE"), Qt::CaseInsensitive) &&
            !e.contains(QLatin1String("CELULAR"), Qt::CaseInsensitive))
            continue;
        m_grid->esvaziarSe(c, foneEmBranco);
    }
    if (m_grid->Rows() <= 1) {
        MsgBox(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"));
        return;
    }
    m_grid->setRow(m_grid->Rows() - 1);
    m_grid->show();
}

}  // namespace korv
